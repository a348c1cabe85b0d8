// The file always holds a state that the event can be resumed from. Until the human's cards are
// dealt, that is the state before the hand, so it is dealt afresh with the same button, blinds and
// dealer. From then on until the hand is decided, it is the state that the hand would leave if it
// ended now: by the human's fold while the human can still decide, so that a hand once seen cannot
// be thrown back, and by the cards once the human is all in. Once it is decided, it is the state
// after it. Both are taken past any interlude, so nothing is missed or happens twice.
#include "tables/grandtbl/grandtbl.h"

#include <utility>

#include "common/saves/game_result.h"
#include "common/saves/last_written.h"
#include "common/saves/player_files.h"
#include "common/speech/balloon.h"
#include "common/table/plates.h"
#include "common/tournament/re_entry.h"
#include "tables/engine/no_limit/no_limit_game.h"
#include "tables/grandtbl/house_style.h"
#include "tables/grandtbl/preset_deck.h"
#include "tables/grandtbl/progress.h"

namespace krav::grandtbl {
namespace {

// For a title that was won by a chip race, or in an earlier run.
constexpr ChampionCards kStandInCards = {Card{kAce, Suit::Hearts}.number(),
                                         Card{kAce, Suit::Spades}.number()};

enum class MenuChoice { Deal, NewDeck, Status, Break };

class Championship {
 public:
  Championship(Services& services, const TournamentState& event, HandObserver* observer)
      : services_(services),
        location_(services.state.location),
        event_(event),
        saved_(event),
        game_(services, ChampionshipStyle(event.bigBlind), kChampionshipPace,
              ChampionshipHabits()) {
    game_.Watch(observer);
  }

  [[noreturn]] void Play() {
    if (event_.humanIsOut()) services_.HandOver("status");
    if (HumanIsChampion(event_)) ClaimTitle(kStandInCards);
    if (location_ == kResumeAtMenu) ResumeAtMenu();
    while (true) {
      const Milestone milestone = PlayHand(SetUpHand());
      Mark(milestone);
      if (milestone == Milestone::Money) continue;
      location_ = kDealAtOnce;
      TournamentMenu();
    }
  }

 private:
  void ResumeAtMenu() {
    location_ = kFirstHandBack;
    DrawTable();
    game_.PlaceButton(event_.buttonOnTable());
    TournamentMenu();
  }

  void DrawTable() {
    game_.view().ShowStacksWithMenuBar(location_ != kFirstHandBack);
    game_.SetUpHand(event_);
  }

  Lineup SetUpHand() {
    DrawTable();
    // The new players and the new level are saved with the hand that they begin, so that the deal
    // waits on one save: should the run stop before, the saved event draws and raises them again.
    const TournamentState refilled = RefillEmptiedTable(event_, services_.chance);
    for (const Seat seat : kAllSeats) {
      if (refilled.stacks[seat] != event_.stacks[seat]) {
        game_.SeatNewPlayer(seat, refilled.stacks[seat]);
      }
    }
    event_ = refilled;

    const Lineup lineup =
        PlaceButtonAndBlinds(event_, location_ != kFirstHandBack && IsShortOfPlayers(event_));
    const Money smallestChip = game_.view().style().smallestChip();
    for (const Seat seat : lineup.newPlayers) {
      game_.SeatNewPlayer(seat, NewcomersStack(event_, smallestChip, services_.chance));
    }
    game_.PlaceButton(lineup.buttonSeat);
    if (game_.table().newDealerIsDue()) game_.ChangeDealer();
    if (const std::optional<TournamentState> raised = RaiseBlindLevel(event_)) {
      BeginLevel(*raised, lineup);
    }
    return lineup;
  }

  void BeginLevel(const TournamentState& raised, const Lineup& lineup) {
    game_.ShowLevelClock("3");
    game_.ShowLevelBanner(raised.level());
    const bool chipsGoOut =
        ChampionshipChips(raised.bigBlind) != ChampionshipChips(event_.bigBlind);
    event_ = raised;
    services_.state.stakeUnit = static_cast<int>(event_.bigBlind);
    if (chipsGoOut) ChainWith("colorup", SetUpForRace(lineup));
  }

  // The race takes the place of the hand that has been set up.
  TournamentState SetUpForRace(const Lineup& lineup) {
    TournamentState event = event_;
    event.dealerName = services_.state.dealerName;
    event.buttonSeat = lineup.buttonSeat;
    for (const Seat seat : lineup.newPlayers) event.stacks[seat] = game_.table()[seat].stack;
    return event;
  }

  Deck ShuffleDeck() {
    game_.ChangeDecks(std::exchange(forceDeckChange_, false));
    const Deck shuffled = game_.Shuffle();
    const PresetDeck preset = ReadPresetDeck(services_.files);
    if (!preset.fault.empty() && preset.fault != lastDeckFault_) {
      services_.device.Complain(preset.fault);
      ShowBanner(services_, " " + preset.fault + " ");
    }
    lastDeckFault_ = preset.fault;
    return preset.deck.value_or(shuffled);
  }

  Milestone PlayHand(const Lineup& lineup) {
    Progress progress;
    const auto decided = [&](const TournamentState& after) {
      progress = EndOfHand(after, event_.stacks);
      Save(AfterInterlude(progress, services_.chance));
    };
    // The real hand may yet go otherwise, so this draws on chance of its own.
    const auto ifEnded = [&](const TournamentState& ended) {
      Chance draws = services_.chance;
      Save(AfterInterlude(EndOfHand(ended, event_.stacks), draws));
    };
    game_.PlayHand(event_, lineup, ShuffleDeck(), decided, ifEnded);
    event_ = progress.event;
    game_.SizeUpHuman(event_);
    if (lineup.headsUp) game_.table().humanIsLoose = false;
    return progress.milestone;
  }

  // Should an interlude be missing, the event goes on without it.
  void Mark(Milestone milestone) {
    switch (milestone) {
      case Milestone::None:
        return;
      case Milestone::HumanEliminated:
        game_.view().DealerSaysGoodbye();
        services_.HandOver("status");
      case Milestone::Title: {
        const Cards& cards = game_.cardsOf(kHumanSeat);
        ClaimTitle({cards[0].number(), cards[1].number()});
      }
      case Milestone::SecondDay:
      case Milestone::ThirdDay:
        return ChainWith("dayseats", event_);
      case Milestone::HumanMoves:
        return ChainWith("reseat", event_);
      case Milestone::BigStackMoves:
        location_ = kResumeAtMenu;
        return ChainWith("shiftone", event_);
      case Milestone::Money:
        return Announce({"Congratulations ", "players, you are", "all in the money"}, 5);
      case Milestone::FinalTable:
        Announce({"All remaining players", " are being moved to  ", "      this table     ",
                  " Redraw for button   "},
                 6);
        return ChainWith("dayseats", event_);
      case Milestone::FinalDay:
        return ChainWith("intro", event_);
      case Milestone::HeadsUp:
        return Announce({"Congratulations, you", " made it to heads up "}, 5);
    }
  }

  void Announce(std::vector<std::string> lines, int mouthMoves) {
    game_.view().speech().SpeechBalloon({kAnnouncer, std::move(lines), mouthMoves});
  }

  // The file stays until the ending has paid the title, so that nothing can cost the human the
  // prize.
  [[noreturn]] void ClaimTitle(ChampionCards cards) {
    WriteChampionCards(services_.files, cards);
    services_.HandOver("champ");
  }

  void TournamentMenu() {
    const auto choice =
        static_cast<MenuChoice>(game_.view().TableMenuBar({"Deal", "New deck", "Status", "Break"}));
    forceDeckChange_ = choice == MenuChoice::NewDeck;
    if (choice == MenuChoice::Status) ChainWith("status", event_);
    if (choice == MenuChoice::Break) {
      Save(event_);
      game_.TakeBreak();
    }
  }

  void ChainWith(std::string_view program, const TournamentState& event) {
    Save(event);
    services_.ChainProgram(program);
  }

  void Save(const TournamentState& event) {
    saved_.Write(event, [&] { WriteTournamentState(services_.files, event); });
  }

  Services& services_;
  Location& location_;
  TournamentState event_;
  LastWritten<TournamentState> saved_;
  NoLimitGame game_;
  bool forceDeckChange_ = false;
  std::string lastDeckFault_;  // which the player need not be told of again
};

}  // namespace

void Run(Services& services, HandObserver* observer) {
  services.ProgramStartup();
  const TournamentState event = LoadTournamentState(services);
  if (event.stacks[kHumanSeat] == 0 && !event.humanIsOut()) {
    throw services.files.Damaged(services.files.PlayerFilePath(kTournamentStateFile),
                                 "the player has no chips before the first hand");
  }
  Championship(services, event, observer).Play();
}

}  // namespace krav::grandtbl
