/*
 * Replays a race that has already been decided. The draw, the odd chips and the prize all come
 * from the ChipRace, and no card is drawn by chance here, so what the player sees agrees with the
 * result. The odd chips travel from the seats to a heap in the pot, are changed into larger chips
 * there and are pushed to the winner, with the screen cleared between the stages.
 */
#include "tournament/colorup/race_scene.h"

#include "common/effects/effects.h"
#include "common/table/chip_art.h"
#include "common/table/felt.h"
#include "common/text/money_text.h"
#include "common/tournament/interlude.h"

namespace krav::colorup {
namespace {

// Four cards side by side need more room at the right of the table than one.
constexpr PerSeat<Point> kRaceSpots = [] {
  // Starts from the usual spots and moves only the x of seats 1 to 3; their y stays the same.
  PerSeat<Point> spots = kDrawSpots;
  spots[1].x = spots[2].x = spots[3].x = 540;
  return spots;
}();

constexpr PileStyle kPile = {.tallest = 4};
constexpr int kPileTicks = 4;
// Long enough for the small chips to be seen before they are changed up.
constexpr int kHeapTicks = 9;
constexpr int kClicksOfPush = 5;

class RaceScene {
 public:
  RaceScene(Services& services, const TournamentState& event, const ChipRace& race)
      : services_(services),
        event_(event),
        race_(race),
        scene_(services, event.dealerName, {MatchRaceForChipsPhrases, MatchHandWords}, kRaceSpots),
        chips_(services) {}

  void Show(const TournamentState& after) const {
    scene_.DealerSays({"Race for " + FormatMoney(ValueOf(race_.smallChip())) + " chips",
                       "One card for each chip", "High card by suit wins"},
                      6);
    scene_.ShowShuffleAndCut();
    scene_.DealerSays({"Odd chips up"}, 3);
    const std::vector<Rect> piles = PutOutOddChips();
    scene_.ShowDeal(race_.draw);
    // A seat gets one card per odd chip, so when every stack divides evenly nobody holds a card
    // and there is no winner. The scene ends here, before anything is gathered or pushed.
    if (race_.draw.winner() == kNoSeat) return scene_.DealerSays({"No odd chips"}, 4);

    GatherOddChips(piles);
    PushPotToWinner(race_.draw.winner());
    // Only a win changes the human's stack again. Otherwise the stack drawn by PutOutOddChips,
    // already less the odd chips, is still right.
    if (race_.draw.winner() == kHumanSeat) DrawRaceHumanStack(after.stacks[kHumanSeat]);
    services_.input.WaitClick();
    if (after.humanIsOut()) scene_.DealerSays({"Thanks for playing"}, 4);
  }

 private:
  Point PileSpot(Seat seat) const {
    const SeatSpots& spots = kChampionshipSpots[seat];
    return seat == event_.buttonSeat ? spots.betOfButton() : spots.bet;
  }

  // Returns the areas that the piles cover.
  std::vector<Rect> PutOutOddChips() const {
    std::vector<Rect> piles;
    for (const Seat seat : kAllSeats) {
      if (race_.oddChips[seat] > 0) {
        piles.push_back(chips_.DrawPile(race_.putUpBy(seat), PileSpot(seat), kPile));
        services_.clock.PauseTicks(kPileTicks);
      }
      // Drawn even if the human puts up nothing, since the stack has to appear without the
      // smallest chip either way.
      if (seat == kHumanSeat) DrawRaceHumanStack(event_.stacks[seat] - race_.oddChips[seat]);
    }
    return piles;
  }

  void GatherOddChips(const std::vector<Rect>& piles) const {
    // All the piles are cleared before the heap is drawn, so that clearing cannot wipe out part of
    // it.
    for (const Rect pile : piles) ClearToFelt(services_.screen, pile);
    Chips heap;
    for (const Seat seat : kAllSeats) {
      std::ranges::copy(race_.putUpBy(seat), std::back_inserter(heap));
    }
    chips_.DrawPotChipPiles(heap);
    services_.clock.PauseTicks(kHeapTicks);
  }

  void PushPotToWinner(Seat winner) const {
    ClearToFelt(services_.screen, kPotArea);
    // The prize is a multiple of the big chip, so it needs none of the small ones. With a big chip
    // of 100, odd chips of 275 become (275 + 50) / 100 * 100 = 300, while 240 becomes 200.
    chips_.DrawPotChipPiles(SplitIntoChips(race_.prize(), race_.kinds));
    scene_.ShowPlate(winner, " Winner " + FormatMoney(race_.prize()) + " ");
    chips_.PushPot(kPotArea, kChampionshipSpots[winner].winnings, [this] {
      for (int click = 0; click < kClicksOfPush; ++click) PlayChipClicks(services_, 1, kChipsDelay);
    });
  }

  void DrawRaceHumanStack(Money stack) const {
    // Reads the third and fourth kinds, so at least four kinds must be in play.
    std::vector<ChipToken> tokens = {{race_.kinds[2], {240, 260}, 600},
                                     {race_.kinds[3], {285, 260}, 1'600}};
    if (event_.bigBlind < kSecondRaceBigBlind) tokens.push_back({race_.bigChip(), {240, 292}, 100});
    services_.clock.PauseTicks(kStackTicks);
    chips_.DrawPlayerStack(kPlayerStackArea, tokens, stack);
  }

  Services& services_;
  // The state and the race are held by reference and must outlive the scene.
  const TournamentState& event_;
  const ChipRace& race_;
  HighCardScene scene_;
  ChipArt chips_;
};

}  // namespace

void ShowRace(Services& services, const TournamentState& before, const ChipRace& race) {
  // AfterRace uses no chance, so working it out again gives the same result as the one the caller
  // saved. The temporaries last until Show returns.
  RaceScene(services, before, race).Show(AfterRace(before, race));
}

}  // namespace krav::colorup
