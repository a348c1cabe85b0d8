/*
 * Plays the champion's ending as one fixed run of pictures, sounds and speech. Chips, cash, the
 * two cards and the bracelet are painted one after another on the same table with no clearing in
 * between, so each step lies over the ones before and their order shapes the picture. After that
 * the scene waits on clicks until the champion agrees to leave.
 */
#include "tournament/champ/celebration.h"

#include "common/dialogs/button_bar.h"
#include "common/effects/effects.h"
#include "common/speech/balloon.h"
#include "common/table/card_art.h"
#include "common/table/chip_art.h"
#include "common/table/felt.h"
#include "common/text/layout.h"
#include "common/tournament/levels.h"

namespace krav::champ {
namespace {

// At 8 milliseconds a chip the pauses add up to 2.4 seconds, with a clink at every twentieth chip,
// 15 in all.
constexpr int kChipCount = 300;
constexpr Rect kChipCorners = {50, 50, 549, 199};
constexpr Duration kChipPace = std::chrono::milliseconds(8);
constexpr int kChipsToAClink = 20;
constexpr int kClinkDelay = 100;

// The pauses come to 150 times 30 milliseconds, or 4.5 seconds, with 15 rustles.
constexpr int kBundleCount = 150;
constexpr Rect kBundleCorners = {140, 75, 389, 159};
constexpr Duration kBundlePace = std::chrono::milliseconds(30);
constexpr int kBundlesToARustle = 10;
// The last few bundles fall after the cards.
constexpr int kBundlesUnderCards = 140;

void PourChips(Services& services) {
  constexpr Chip kLargest[] = {Chip::Event1000, Chip::Event5000, Chip::Event10000};
  const ChipArt chips(services);
  Chance& chance = services.chance;
  for (int count = 1; count <= kChipCount; ++count) {
    const Chip chip = chance.Pick(kLargest);
    chips.DrawChip(chip, chance.PointIn(kChipCorners));
    services.clock.Pause(kChipPace);
    if (count % kChipsToAClink == 0) PlayChipsSound(services, kClinkDelay);
  }
  services.clock.PauseTicks(kStackTicks);
  // Drawn after the shower of chips, so that the stack with the first prize lies on top of any
  // that fell there.
  chips.DrawPlayerStack(kPlayerStackArea, {}, PrizeForPlace(1));
}

void PourCash(Services& services, ChampionCards cards) {
  const CardFaces faces(services);
  const Picture bundle = services.LoadImage("cash");
  for (int count = 1; count <= kBundleCount; ++count) {
    services.screen.DrawSprite(bundle, services.chance.PointIn(kBundleCorners));
    if (count == kBundlesUnderCards) {
      faces.DrawCardFace(Card::Numbered(cards[0]), {290, 50});
      faces.DrawCardFace(Card::Numbered(cards[1]), {320, 55});
    }
    services.clock.Pause(kBundlePace);
    if (count % kBundlesToARustle == 0) PlayCashSound(services);
  }
}

// In the jeweller's open case.
void ShowBracelet(Services& services) {
  Screen& screen = services.screen;
  // The halves end at row 248 and begin again at row 250. The black line drawn below fills row 249
  // between them.
  for (const Rect half : {Rect{190, 205, 448, 248}, Rect{190, 250, 448, 295}}) {
    screen.FillBox(half, Colour::LightBlue);
    // Growing by -3 shrinks the box, which leaves a light blue rim around the darker lining.
    screen.FramedBox(half.grown(-3), Colour::Blue, Colour::Black);
  }
  screen.Line({190, 249}, {448, 249}, Colour::Black);
  TextAround(screen, "Castellane", {323, 223}, {Colour::LightGrey, Colour::Blue});
  screen.DrawSprite(services.LoadImage("champ"), {200, 260});
}

bool WantsToGoHome(Services& services) {
  EndingSpeechBalloon(services, {kHost, {"Ready to leave?"}, 3});
  const ButtonBar choices = {.labels = {"Go home", "Bask in glory"}, .origin = {210, 220}};
  // The answer is the index of the label, so 0 is "Go home".
  return ChooseButton(services, choices) == 0;
}

}  // namespace

void Celebrate(Services& services, ChampionCards cards) {
  DrawTable(services, kTournamentRim);
  services.screen.SetPalette({{Colour::LightGreen, Shade::Blue}});
  services.sound.StartMusic("champ.xmi");
  PourChips(services);
  PourCash(services, cards);
  EndingSpeechBalloon(
      services,
      {kHost, {"Congratulations ", "   You are the new     ", "World Champion of Poker"}, 4});
  ShowBracelet(services);
  // The first click comes before the first question, which gives time to look at the bracelet.
  // Choosing to bask returns to waiting for another click.
  do {
    services.input.WaitClick();
  } while (!WantsToGoHome(services));
}

}  // namespace krav::champ
