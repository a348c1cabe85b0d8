/*
 * Builds sounds as rows of samples at kRate and reworks them in place. The Wave constructor, Shape
 * and BandPass ask a Curve for its value sample by sample. Noise and Tone supply the raw sound,
 * from which Ring and Burst make struck notes and puffs to be mixed with Add. The order of chained
 * calls matters: Level belongs after steps that change the peak, such as Once.
 */
#include "synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace krav::foley {
namespace {

constexpr double kTurn = 2 * std::numbers::pi;
// After so many decays a sound is too faint to hear.
constexpr double kDecaysHeard = 6;

std::size_t Samples(double seconds) { return std::lround(seconds * kRate); }
double TimeOf(std::size_t sample) { return static_cast<double>(sample) / kRate; }

}  // namespace

Curve Steady(double value) {
  return [value](double) { return value; };
}

// Needs at least one point, in order of time. Before the first point and after the last the value
// is held. From {0, 1500} to {0.2, 1050}, time 0.1 gives 1275.
Curve Through(std::vector<std::pair<double, double>> points) {
  return [points = std::move(points)](double time) {
    const auto to = std::ranges::find_if(points, [&](auto point) { return point.first > time; });
    if (to == points.begin()) return to->second;
    const auto from = to - 1;
    if (to == points.end()) return from->second;
    return std::lerp(from->second, to->second, (time - from->first) / (to->first - from->first));
  };
}

Curve Struck(double decay, double attack) {
  return [=](double time) { return std::min(time / attack, 1.0) * std::exp(-time / decay); };
}

double Dice::Between(double low, double high) {
  // Scales the raw number by hand because the standard distributions may differ between libraries,
  // while mt19937 itself does not. Both ends can come up.
  return std::lerp(low, high, static_cast<double>(generator_()) / std::mt19937::max());
}

Wave::Wave(double seconds, const Curve& signal) : samples_(Samples(seconds)) {
  for (std::size_t i = 0; i < samples_.size(); ++i) samples_[i] = signal(TimeOf(i));
}

Wave& Wave::Add(const Wave& other, double at, double gain) {
  // `at` must not be negative, since it becomes an unsigned index. Half a second is 11025 samples.
  std::size_t i = Samples(at);
  samples_.resize(std::max(samples_.size(), i + other.samples_.size()));
  for (const double sample : other.samples_) samples_[i++] += sample * gain;
  return *this;
}

Wave& Wave::Shape(const Curve& gain) {
  for (std::size_t i = 0; i < samples_.size(); ++i) samples_[i] *= gain(TimeOf(i));
  return *this;
}

Wave& Wave::LowPass(double hertz) {
  const double follow = 1 - std::exp(-kTurn * hertz / kRate);
  double once = 0;
  double twice = 0;
  for (double& sample : samples_) {
    once += follow * (sample - once);
    twice += follow * (once - twice);
    sample = twice;
  }
  return *this;
}

// A state-variable filter, which stays stable while its pitch moves.
Wave& Wave::BandPass(const Curve& hertz, double sharpness) {
  double bandState = 0;
  double lowState = 0;
  for (std::size_t i = 0; i < samples_.size(); ++i) {
    // The pitch must stay below half of kRate, where the tangent runs to infinity.
    const double g = std::tan(kTurn / 2 * hertz(TimeOf(i)) / kRate);
    const double band = (bandState + g * (samples_[i] - lowState)) / (1 + g * (g + 1 / sharpness));
    bandState = 2 * band - bandState;
    lowState += 2 * g * band;
    // The band peaks at `sharpness` times the input, so dividing by it keeps the centre at its
    // original strength.
    samples_[i] = band / sharpness;
  }
  return *this;
}

Wave& Wave::Room(double seconds, double wetness) {
  samples_.resize(samples_.size() + Samples(seconds));
  // The loop adds echoes to this wave, so each delay must read an untouched copy or it would echo
  // the ones before it.
  const Wave dry = *this;
  for (const double delay : {0.0233, 0.0297, 0.0371, 0.0411, 0.0437, 0.0531}) {
    // Chosen so that the trips made in `seconds` multiply to exp(-6), about 0.0025, whatever the
    // delay. For 0.0371 in a room of 0.7 seconds it is about 0.73.
    const double feedback = std::exp(-kDecaysHeard * delay / seconds);
    const std::size_t lag = Samples(delay);
    Wave echoes(TimeOf(samples_.size()));
    for (std::size_t i = lag; i < samples_.size(); ++i) {
      echoes.samples_[i] = feedback * (dry.samples_[i - lag] + echoes.samples_[i - lag]);
    }
    Add(echoes.LowPass(4500), 0, wetness);
  }
  return *this;
}

Wave& Wave::Level(double peak) {
  // The lowest sample counts too, as a wave may swing further down than up. The wave must not be
  // empty or silent.
  const auto [lowest, highest] = std::ranges::minmax(samples_);
  return Shape(Steady(peak / std::max(-lowest, highest)));
}

Wave& Wave::Once() {
  // The game waits for a sound to end, so a tail that cannot be heard is cut off.
  const double faint = std::ranges::max(samples_) / 200;
  while (std::abs(samples_.back()) < faint) samples_.pop_back();
  const double end = TimeOf(samples_.size());
  Shape(Through({{0, 0}, {0.0004, 1}, {end * 0.85, 1}, {end, 0}}));
  // The encoder smears a sharp attack a little to either side.
  constexpr double kMargin = 0.006;
  return *this = Wave(end + 2 * kMargin).Add(*this, kMargin);
}

Wave& Wave::Wrapped(double period) {
  const std::size_t length = Samples(period);
  // The remainder folds a tail of several periods back as often as needed. A wave shorter than the
  // period is filled up with silence instead.
  for (std::size_t i = length; i < samples_.size(); ++i) samples_[i % length] += samples_[i];
  samples_.resize(length);
  return *this;
}

Wave& Wave::Blended(double period) {
  const double overlap = TimeOf(samples_.size()) - period;
  // The wave must be longer than `period`, and the excess is the crossfade. The two shares add up
  // to 1 and the sine turns them into gains whose squares do, which keeps unrelated noise equally
  // loud. Halfway both gains are 0.71.
  const Curve share = Through({{0, 0}, {overlap, 1}, {period, 1}, {period + overlap, 0}});
  return Shape([&](double time) { return std::sin(share(time) * kTurn / 4); }).Wrapped(period);
}

Wave Noise(Dice& dice, double seconds) {
  return Wave(seconds, [&](double) { return dice.Between(-1, 1); });
}

Wave Tone(double seconds, const Curve& hertz, const std::vector<double>& harmonics) {
  // The phase is summed step by step so that a gliding pitch stays smooth. This relies on the Wave
  // constructor calling the signal once per sample, in order.
  double phase = 0;
  return Wave(seconds, [&](double time) {
    double sample = 0;
    double multiple = 0;
    for (const double strength : harmonics) sample += strength * std::sin(++multiple * phase);
    phase += kTurn * hertz(time) / kRate;
    return sample;
  });
}

Wave Ring(std::initializer_list<Mode> modes, double transposed) {
  Wave ring(0);
  for (const Mode& mode : modes) {
    const double hertz = mode.hertz * transposed;
    // A pitch above half the sample rate would fold back as a false lower one.
    if (hertz >= kRate / 2.0) continue;
    ring.Add(Tone(mode.decay * kDecaysHeard, Steady(hertz)).Shape(Struck(mode.decay)), 0,
             mode.gain);
  }
  return ring;
}

Wave Burst(Dice& dice, double hertz, double decay, double sharpness) {
  // Levelled last, so that a gain given to Add means the same for a burst of whatever pitch or
  // length.
  return Noise(dice, decay * kDecaysHeard).BandPass(hertz, sharpness).Shape(Struck(decay)).Level(1);
}

}  // namespace krav::foley
