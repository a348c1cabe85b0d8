// A small synthesiser for sound effects. Times are in seconds and pitches in hertz.
#pragma once

#include <functional>
#include <initializer_list>
#include <random>
#include <string>
#include <vector>

namespace krav::foley {

constexpr int kRate = 22050;

// A value that changes with time.
using Curve = std::function<double(double)>;
Curve Steady(double value);
// Straight lines through pairs of time and value.
Curve Through(std::vector<std::pair<double, double>> points);
// Rises quickly, then dies away to about a third in every `decay`.
Curve Struck(double decay, double attack = 0.0005);

// The same seed gives the same effects on every machine.
class Dice {
 public:
  double Between(double low, double high);

 private:
  std::mt19937 generator_;
};

class Wave {
 public:
  explicit Wave(double seconds, const Curve& signal = Steady(0));

  // Mixes another wave in. This one grows to hold it.
  Wave& Add(const Wave& other, double at = 0, double gain = 1);
  Wave& Shape(const Curve& gain);
  Wave& LowPass(double hertz);
  Wave& BandPass(const Curve& hertz, double sharpness);
  Wave& BandPass(double hertz, double sharpness) { return BandPass(Steady(hertz), sharpness); }
  // The reflections of a room, which die away in about `seconds`.
  Wave& Room(double seconds, double wetness);
  // Scales it so that its highest sample is `peak`.
  Wave& Level(double peak);

  // Fades both ends, so that it neither starts nor stops with a click.
  Wave& Once();
  // Wraps what rings on after `period` round to the start: for a rhythm that repeats.
  Wave& Wrapped(double period);
  // Blends what follows `period` into the start: for a steady noise that repeats.
  Wave& Blended(double period);

  const std::vector<double>& samples() const { return samples_; }

 private:
  std::vector<double> samples_;
};

Wave Noise(Dice& dice, double seconds);
// A tone with the given strengths of its first harmonics.
Wave Tone(double seconds, const Curve& hertz, const std::vector<double>& harmonics = {1});

// One of the ways in which a struck object rings.
struct Mode {
  double hertz;
  double decay;
  double gain = 1;
};
Wave Ring(std::initializer_list<Mode> modes, double transposed = 1);
// A short puff of noise around a pitch.
Wave Burst(Dice& dice, double hertz, double decay, double sharpness = 1);

struct Clip {
  std::string name;
  Wave wave;
};
using Clips = std::vector<Clip>;

}  // namespace krav::foley
