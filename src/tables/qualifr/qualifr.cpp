// From the buy-in on, the file holds the satellite as it was before the hand in play until the
// human's cards are dealt, from then on as the hand would leave it if it ended now (by the human's
// fold while the human can still decide, by the cards once the human is all in), and after the
// hand once it is decided. So a closed window is no worse than a break, no way out of the fee, and
// no way to throw back a hand once its cards are seen.
#include "tables/qualifr/qualifr.h"

#include "common/saves/last_written.h"
#include "common/saves/player_files.h"
#include "common/table/plates.h"
#include "common/tournament/settlement.h"
#include "tables/engine/no_limit/no_limit_game.h"
#include "tables/qualifr/house_style.h"
#include "tables/qualifr/satellite_state.h"

namespace krav::qualifr {
namespace {

enum class MenuChoice { Deal, NewDeck, Break };

class Satellite {
 public:
  Satellite(Services& services, const SatelliteState& state, HandObserver* observer)
      : services_(services),
        state_(state),
        game_(services, SatelliteStyle(), kSatellitePace, SatelliteHabits()) {
    services.state.dealerName = state.dealerName;
    services.state.stakeUnit = static_cast<int>(state.bigBlind);
    game_.Watch(observer);
  }

  // False if the human declines.
  bool BuyIn() {
    SatelliteState watching = state_;
    watching.stacks[kHumanSeat] = 0;
    game_.SetUpHand(watching);
    game_.PlaceButton(state_.buttonSeat);

    TableView& view = game_.view();
    ShowBanner(services_, " $1,125 buy-in, one $1O,OOO winner ");
    if (!view.AskAmount({.prompt = "$1,125 FOR $2,OOO CHIPS",
                         .minimum = kSatelliteFee,
                         .maximum = kSatelliteFee,
                         .start = kSatelliteFee})) {
      return false;
    }
    Save(state_);
    game_.table()[kHumanSeat].stack = kStartingChips;
    view.ShowHumansBuyIn(kSatelliteFee);
    game_.ShowLevelBanner(state_.level());
    return true;
  }

  void Play() {
    game_.SetUpHand(state_);
    MenuChoice choice = MenuChoice::Deal;
    while (!isOver()) {
      PlayHand(choice == MenuChoice::NewDeck);
      if (isOver()) break;
      choice = static_cast<MenuChoice>(game_.view().TableMenuBar({"Deal", "New deck", "Break"}));
      if (choice == MenuChoice::Break) game_.TakeBreak();
      game_.SetUpHand(state_);
    }
    Settle();
  }

 private:
  bool isOver() const { return state_.humanIsOut() || state_.humanIsAlone(); }

  void PlayHand(bool withNewDeck) {
    const Lineup lineup = PlaceButtonAndBlinds(state_);
    game_.PlaceButton(lineup.buttonSeat);
    if (game_.table().newDealerIsDue()) {
      game_.ChangeDealer();
      state_.raisesAll = state_.raisesHuman = 0;
    }
    if (const std::optional<SatelliteState> raised = RaiseBlindLevel(state_)) BeginLevel(*raised);
    game_.ChangeDecks(withNewDeck);
    game_.PlayHand(
        state_, lineup, game_.Shuffle(), [this](const SatelliteState& after) { Keep(after); },
        [this](const SatelliteState& ended) { Save(ended); });
    game_.SizeUpHuman(state_);
  }

  void BeginLevel(const SatelliteState& raised) {
    game_.ShowLevelClock("1");
    game_.ShowLevelBanner(raised.level());
    // It is saved with the hand that it begins, so that the deal waits on one save: should the run
    // stop before, the saved satellite raises it again.
    Adopt(raised);
  }

  void Keep(const SatelliteState& state) {
    Adopt(state);
    Save(state);
  }

  void Adopt(const SatelliteState& state) {
    state_ = state;
    services_.state.stakeUnit = static_cast<int>(state.bigBlind);
  }

  void Save(const SatelliteState& state) {
    saved_.Write(state, [&] { WriteSatelliteState(services_.files, state); });
  }

  void Settle() {
    const bool won = !state_.humanIsOut();
    game_.view().DealerSays(won ? "Congratulations" : "Thanks for playing", 4);
    SettleTournament(services_,
                     {.buyIn = kSatelliteFee,
                      .cashOut = won ? kChampionshipBuyIn : 0,
                      .gameCode = GameCode::Satellite},
                     kSatelliteStateFile);
  }

  Services& services_;
  SatelliteState state_;
  LastWritten<SatelliteState> saved_;
  NoLimitGame game_;
};

}  // namespace

void Run(Services& services, HandObserver* observer) {
  services.ProgramStartup();
  services.state.location = Location::SatelliteDesk;

  const std::optional<SatelliteState> resumed = ReadSatelliteState(services.files);
  Satellite satellite(
      services, resumed.value_or(CreateSatelliteState(services.state.stakeUnit, services.chance)),
      observer);
  if (resumed || satellite.BuyIn()) satellite.Play();
  services.HandOver("casino");
}

}  // namespace krav::qualifr
