// What a benchmark is. To add one, define a constant of this type in a file of this folder.
#pragma once

#include <filesystem>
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
// Where the saves go when they go on the disk: the folder that the caller named, else the build's.
void SaveOnTheDiskIn(std::filesystem::path folder);
// Reports `inMemory` hands a second, beside those of `play` with its saves on the disk, and its
// flushes to disc a hand. `play` plays hands with its saves in the folder that it is given, and
// returns how many.
void ReportBesideTheDisk(double inMemory, std::string_view goal,
                         const std::function<long(const std::filesystem::path&)>& play);

// These are of a process, or of this one.
double PercentOfACore(const std::function<void()>& during, int process = 0);
double ResidentMiB(int process = 0);

}  // namespace krav::benchmark
