// What a benchmark is. To add one, define a constant of this type in a file of this folder.
#pragma once

#include <functional>
#include <string_view>

namespace krav::benchmark {

struct Benchmark {
  // Joins the list of all benchmarks.
  Benchmark(std::string_view ownName, std::function<void()> body);

  std::string_view name;
  std::function<void()> run;
};

// Prints a figure beside what it should be, such as "under 5".
void Report(std::string_view what, double figure, std::string_view unit, std::string_view goal);

double SecondsTaken(const std::function<void()>& work);
// Times the work, and reports the share of this process's processor time that it spent in the
// kernel: a program that takes and frees large blocks of memory for every hand spends it there.
double SecondsTakenWithKernelShare(const std::function<void()>& work, std::string_view goal);
// These are of a process, or of this one.
double PercentOfACore(const std::function<void()>& during, int process = 0);
double ResidentMiB(int process = 0);

}  // namespace krav::benchmark
