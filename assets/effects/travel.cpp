// The aeroplane, and the sounds of the lake.
#include "recipes.h"

namespace krav::foley {
namespace {

struct Jet {
  double rumble;  // how high the low roar reaches
  double rush;    // the strength of the air's hiss
  double whine;   // the pitch of the turbines, in whole hertz so that the loop closes
  double whineGain;
};

Wave JetEngines(Dice& dice, Jet jet, double period) {
  const double seconds = period + 0.3;
  Wave engines = Noise(dice, seconds).BandPass(jet.rumble / 2, 0.6).LowPass(jet.rumble).Level(1);
  engines.Add(Noise(dice, seconds).BandPass(1500, 0.6).Level(1), 0, jet.rush).Blended(period);
  // The two engines are never quite in step.
  for (const double apart : {0, 3}) {
    engines.Add(Tone(period, Steady(jet.whine + apart), {1, 0.3}), 0, jet.whineGain);
    engines.Add(Tone(period, Steady(96 + apart / 3), {1, 0.5, 0.2}), 0, 0.05);
  }
  return engines;
}

// Between the cabin and the runway: the gear locks down, and the tyres touch.
Wave Touchdown(Dice& dice) {
  constexpr double kPeriod = 2;
  Wave approach = JetEngines(dice, {650, 0.3, 2600, 0.035}, kPeriod);
  approach.Add(Ring({{85, 0.08}, {190, 0.05, 0.7}, {460, 0.03, 0.4}}), 0.45, 0.7);
  const Curve squeal = Through({{0, 1500}, {0.2, 1050}});
  for (const double at : {1.45, 1.68}) {
    Wave tyre = Noise(dice, 0.2).BandPass(squeal, 14).Level(1);
    tyre.Add(Tone(0.2, squeal, {1, 0.4}), 0, 0.3).Shape(Through({{0, 0}, {0.02, 1}, {0.2, 0}}));
    approach.Add(tyre, at, 0.9).Add(Burst(dice, 90, 0.04, 2), at, 0.7);
  }
  return approach.Wrapped(kPeriod);
}

// Reverse thrust, and the wheels going over the joints of the runway.
Wave Landing(Dice& dice) {
  constexpr double kPeriod = 3;
  Wave landing = JetEngines(dice, {900, 0.4, 1900, 0.025}, kPeriod);
  for (int joint = 0; joint < 5; ++joint) {
    for (const double wheel : {0.1, 0.21}) {
      landing.Add(Burst(dice, 90, 0.035, 2), joint * 0.6 + wheel, 0.7);
    }
  }
  return landing.Wrapped(kPeriod);
}

// An outboard motor puttering over the wash.
Wave MotorBoat(Dice& dice) {
  constexpr double kPeriod = 2;
  constexpr int kStrokes = 44;
  Wave boat = Noise(dice, kPeriod + 0.3).BandPass(1300, 0.7).Blended(kPeriod).Level(0.22);
  for (int stroke = 0; stroke < kStrokes; ++stroke) {
    Wave firing = Ring({{105, 0.022}, {215, 0.016, 0.8}, {430, 0.01, 0.5}})
                      .Add(Burst(dice, 750, 0.007), 0, 0.8);
    const double at = (stroke + dice.Between(0.4, 0.5)) * kPeriod / kStrokes;
    boat.Add(firing, at, stroke % 2 == 0 ? 1 : dice.Between(0.6, 0.8));
  }
  return boat.Wrapped(kPeriod);
}

Wave Tin(Dice& dice, double pitch) {
  return Ring({{310, 0.09},
               {545, 0.11, 0.8},
               {890, 0.08, 0.9},
               {1370, 0.07, 0.7},
               {2110, 0.05, 0.6},
               {3320, 0.03, 0.4}},
              pitch)
      .Add(Burst(dice, 2200, 0.012, 0.6), 0, 2.5);
}

// The lid comes off, and a hand goes through paper and cans.
Wave Garbage(Dice& dice) {
  Wave garbage = Tin(dice, 1).Add(Tin(dice, 1.04), 0.11, 0.6).Add(Tin(dice, 0.98), 0.18, 0.3);
  for (int crackle = 0; crackle < 90; ++crackle) {
    const Wave paper = Burst(dice, dice.Between(1500, 5500), 0.006);
    const double force = dice.Between(0.2, 1.1);
    garbage.Add(paper, dice.Between(0.35, 1.2), force);
  }
  return garbage.Add(Tin(dice, 2.3), 0.62, 0.3).Add(Tin(dice, 1.8), 0.95, 0.35);
}

// The handle, the slam and the latch.
Wave CarDoor(Dice& dice) {
  constexpr double kSlam = 0.38;
  const Wave latch = Ring({{1250, 0.008}, {2400, 0.006, 0.6}}).Add(Burst(dice, 2500, 0.004));
  return Wave(0)
      .Add(latch, 0, 0.3)
      .Add(latch, 0.06, 0.2)
      .Add(Ring({{72, 0.07}, {118, 0.05, 0.9}, {205, 0.04, 0.6}}), kSlam)
      .Add(Burst(dice, 420, 0.035, 0.7), kSlam, 1.8)
      .Add(latch, kSlam + 0.025, 0.6);
}

// A bubble rises in pitch as it nears the surface.
Wave Bubble(double hertz) {
  const double decay = 18 / hertz;
  return Tone(decay * 5, Through({{0, hertz}, {decay * 5, hertz * 1.9}}))
      .Shape(Struck(decay, 0.002));
}

Wave Splash(Dice& dice) {
  Wave splash = Noise(dice, 1.6)
                    .BandPass(Through({{0, 900}, {0.15, 2600}, {1.5, 3800}}), 0.6)
                    .Shape(Struck(0.28, 0.02))
                    .Level(1);
  splash.Add(Burst(dice, 160, 0.09), 0, 0.9).Add(Bubble(140), 0.1, 0.5);
  for (int drop = 0; drop < 70; ++drop) {
    const double at = dice.Between(0.15, 1.5);
    splash.Add(Bubble(dice.Between(400, 2400)), at, 0.2 * (1.7 - at) / 1.5);
  }
  return splash;
}

}  // namespace

Clips TravelEffects() {
  Dice dice;
  return {
      {"airpin", JetEngines(dice, {320, 0.07, 1150, 0.006}, 2).Level(0.24)},
      {"airout1", Touchdown(dice).Level(0.34)},
      {"airout2", Landing(dice).Level(0.34)},
      {"mboat", MotorBoat(dice).Level(0.3)},
      {"garbage", Garbage(dice).Once().Level(0.34)},
      {"cardoor", CarDoor(dice).Once().Level(0.4)},
      {"splash", Splash(dice).Once().Level(0.4)},
  };
}

}  // namespace krav::foley
