// Video poker and the slot machine: chimes, bells, coins and clockwork.
#include "recipes.h"

namespace krav::foley {
namespace {

// The machines are all tuned to C major, as on any casino floor.
constexpr double kG4 = 392.0;
constexpr double kC5 = 523.3;
constexpr double kE5 = 659.3;
constexpr double kG5 = 784.0;
constexpr double kC6 = 1046.5;
constexpr double kE6 = 1318.5;
constexpr double kG6 = 1568.0;
constexpr double kC7 = 2093.0;

// The mode pitches here are multiples of `hertz`, which Ring takes as the transposition. Whole
// multiples fuse into one clear note: for kC6 they fall at 1046.5, 2093, 3139.5 and 5232.5 hertz.
Wave Blip(double hertz, double decay) {
  return Ring({{1, decay}, {2, decay / 2, 0.25}, {3, decay / 2, 0.3}, {5, decay / 3, 0.1}}, hertz);
}

// The pair at 1 and 1.004 beats slowly, about 4 times a second at kC6, and the uneven multiples
// 2.76 and 5.4 sound metallic. At kC7 the last would be 11302 hertz, over half of kRate, so Ring
// leaves it out.
Wave Bell(double hertz, double decay) {
  return Ring({{1, decay}, {1.004, decay, 0.4}, {2.76, decay / 2, 0.5}, {5.4, decay / 4, 0.25}},
              hertz);
}

// Unlike Blip and Bell, these modes are in hertz and the dice only shift them a little. Even at
// 1.08 the highest is 9828 hertz, so Ring keeps all four.
Wave Coin(Dice& dice) {
  return Ring({{3150, 0.05}, {5350, 0.04, 0.8}, {7300, 0.03, 0.6}, {9100, 0.02, 0.3}},
              dice.Between(0.93, 1.08))
      .Add(Burst(dice, 5000, 0.002), 0, 1.5);
}

// The steel tray booms under the coin, which bounces.
Wave CoinInTray(Dice& dice) {
  Wave drop = Coin(dice);
  drop.Add(Ring({{410, 0.05}, {690, 0.04, 0.8}, {1130, 0.04, 0.7}, {1720, 0.03, 0.5}}), 0, 0.6);
  return drop.Add(Coin(dice), dice.Between(0.04, 0.06), 0.4);
}

Wave FallingCoins(Dice& dice, int count, double period) {
  Wave coins(period);
  for (int coin = 0; coin < count; ++coin) {
    // Each coin has a slot of its own and lands a little late in it. With 16 coins in 1.6 seconds
    // the slots are 0.1 apart, and the last coin falls at 1.51 to 1.55, so its ringing has to be
    // wrapped round.
    const double at = coin * period / count + dice.Between(0.01, 0.05);
    coins.Add(CoinInTray(dice), at, dice.Between(0.6, 1));
  }
  return coins.Wrapped(period);
}

Wave Bet(Dice& dice, double hertz) {
  return Blip(hertz, 0.05).Add(Coin(dice), 0, 0.12).Once().Level(0.2);
}

// A loop of 0.14 seconds with blips at 0.035 and 0.105. Each rings for 0.12, so the second runs
// 0.085 past the end and is folded into the start.
Wave CreditsCounting() {
  constexpr double kStep = 0.07;
  return Wave(0)
      .Add(Blip(kC6, 0.02), kStep / 2)
      .Add(Blip(kE6, 0.02), 1.5 * kStep)
      .Wrapped(2 * kStep);
}

Wave WinningChimes() {
  Wave chimes(0);
  double at = 0;
  for (const double note : {kC6, kE6, kG6, kE6, kG6}) {
    chimes.Add(Bell(note, 0.09), at);
    at += 0.08;
  }
  // After five notes `at` is 0.4, where the closing octave is struck together.
  return chimes.Add(Bell(kC7, 0.17), at).Add(Bell(kC6, 0.17), at, 0.6);
}

// An electric bell, its hammer going between two gongs.
Wave JackpotBell(Dice& dice) {
  Wave bell(0);
  for (int stroke = 0; stroke < 22; ++stroke) {
    Wave blow = Bell(stroke % 2 == 0 ? kE6 : kG6, 0.07).Add(Burst(dice, 4000, 0.002), 0, 0.6);
    bell.Add(blow, stroke * 0.055, dice.Between(0.8, 1));
  }
  return bell;
}

Wave Pawl(Dice& dice, double pitch) {
  return Ring({{1500, 0.005}, {2650, 0.004, 0.7}}, pitch).Add(Burst(dice, 3000, 0.0015));
}

Wave Clunk(Dice& dice, double pitch) {
  return Ring({{130, 0.035}, {290, 0.025, 0.9}, {620, 0.018, 0.6}, {1240, 0.012, 0.3}}, pitch)
      .Add(Burst(dice, 1500, 0.005))
      .Add(Pawl(dice, pitch), 0.035, 0.25);
}

// The ratchet winds the spring, which lets go.
Wave Handle(Dice& dice) {
  Wave handle(0);
  for (int tooth = 0; tooth < 8; ++tooth) {
    // The pitch climbs from 0.85 to 1.13 as the spring tightens. The last tooth falls at 0.196,
    // ahead of the clunk at 0.25.
    handle.Add(Pawl(dice, 0.85 + tooth * 0.04), tooth * 0.028, 0.55);
  }
  return handle.Add(Clunk(dice, 0.8), 0.25).Add(Ring({{340, 0.06}, {352, 0.06}}), 0.26, 0.2);
}

Wave WhirlingReels(Dice& dice) {
  constexpr double kPeriod = 0.6;
  constexpr int kTeeth = 18;
  // Blended needs the extra 0.1 seconds for its crossfade. The noise is levelled before the teeth
  // are added, so that their gain of 0.5 is measured against a known peak.
  Wave reels = Noise(dice, kPeriod + 0.1).BandPass(420, 2).Blended(kPeriod).Level(0.6);
  for (int tooth = 0; tooth < kTeeth; ++tooth) {
    // Half a step of delay keeps the first click off the seam of the loop. The three pitches
    // repeat evenly, as 18 teeth divide by 3.
    reels.Add(Pawl(dice, 0.7 + tooth % 3 * 0.1), (tooth + 0.5) * kPeriod / kTeeth, 0.5);
  }
  return reels.Wrapped(kPeriod);
}

}  // namespace

Clips MachineEffects() {
  // One Dice serves the whole list, which is evaluated in order, so adding or moving a clip that
  // draws from it changes those after it. Clips that loop go without Once, whose fades and margins
  // would leave a gap at each repeat.
  Dice dice;
  return {
      {"vpbet0", Bet(dice, kG4)},
      {"vpbet1", Bet(dice, kC5)},
      {"vpbet2", Bet(dice, kE5)},
      {"vpbet3", Bet(dice, kG5)},
      {"vpbet4", Bet(dice, kC6)},
      {"vpbet5", Bet(dice, kE6)},
      {"vphold", Blip(kG5, 0.015).Add(Blip(kG6, 0.025), 0.04).Once().Level(0.18)},
      {"vpbells", WinningChimes().Once().Level(0.28)},
      {"credit", CreditsCounting().Level(0.15)},
      {"vpcoin", FallingCoins(dice, 1, 0.4).Level(0.26)},
      {"vpcoins", FallingCoins(dice, 16, 1.6).Level(0.28)},
      {"slhand", Handle(dice).Once().Level(0.3)},
      {"slwhirl", WhirlingReels(dice).Level(0.16)},
      {"slstop1", Clunk(dice, 1).Once().Level(0.3)},
      {"slstop2", Clunk(dice, 1.12).Once().Level(0.3)},
      {"slstop3", Clunk(dice, 1.26).Once().Level(0.3)},
      {"sljpot", JackpotBell(dice).Once().Level(0.28)},
  };
}

}  // namespace krav::foley
