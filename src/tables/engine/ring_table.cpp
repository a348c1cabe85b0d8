/*
 * Runs a visit to a cash game as a loop of hands, each followed by a menu, until the human cashes
 * in or cannot buy chips. The human's money is either in the bankroll or in the stack on the
 * table, and every step that moves it keeps the two in balance. During and after each hand the
 * current result is written to disc. A visit that is cut short is settled from the state of the
 * hand in play.
 */
#include "tables/engine/ring_table.h"

#include <utility>

#include "common/saves/cut_short.h"
#include "common/saves/kept_visit.h"
#include "common/saves/visits.h"
#include "common/table/cash.h"
#include "common/table/dealers.h"
#include "common/text/money_text.h"

namespace krav {
namespace {

constexpr int kLargestStartingUnits = 80;
constexpr Money kSmallestPurchase = 100;

// In the order of the labels in BetweenHandsMenu, whose answer is cast straight to this type.
enum class MenuChoice { Deal, NewDeck, CashIn, BuyChips };

class Visit {
 public:
  Visit(Services& services, Game& game, const RingRules& rules)
      : services_(services),
        game_(game),
        table_(game.table()),
        view_(game.view()),
        rules_(rules),
        result_{.startTime = services.clock.timeOfDay(),
                .gameCode = rules.gameCode,
                .player = services.state.playerNumber} {}

  void Play() {
    TakeSeats();
    MenuChoice choice = MenuChoice::Deal;
    while (choice != MenuChoice::CashIn) {
      game_.StartHand();
      // Due before every 20th hand after the first, and it also draws new loose seats.
      if (table_.newDealerIsDue()) ChangeDealer();
      // The first pass always comes here with an empty stack, so this is the opening buy-in as
      // well as any later one. Refusing it ends the visit.
      if (humansStack() == 0 && !BuyIn()) break;
      LetOpponentsRebuy();
      game_.ChangeDecks(choice == MenuChoice::NewDeck);
      // So that a kill costs what a close costs.
      game_.PlayHand(game_.Shuffle(), [this](const HandIfEnded& hand) {
        KeepWhatIsHeld(hand.stacks[table_.humanSeat]);
      });
      table_.humanIsLoose = table_.humanRaisesOften(table_.seatCount);
      ++table_.handsPlayed;
      KeepWhatIsHeld(humansStack());

      choice = BetweenHandsMenu();
      // Without any chips, the next hand begins with a full buy-in anyway.
      if (choice == MenuChoice::BuyChips && humansStack() > 0 && BuyChips(kSmallestPurchase)) {
        KeepWhatIsHeld(humansStack());
      }
    }
    // Without a hand played, the only way here is a failed first buy-in, so there are no chips to
    // take home.
    if (table_.handsPlayed > 0) CashIn();
  }

  // Ends the visit as "Cash in" would, without a word, with what the hand in play gives if it ends
  // now, and settles it at once, since the casino will not see it.
  void CutShort() {
    if (result_.buyIn == 0) return;
    // The chips have to reach the bankroll before it is handed to SettleResult.
    humansStack() = game_.IfEndedNow().stacks[table_.humanSeat];
    TakeChipsHome();
    SettleResult(services_.files, result_, VisitLength(result_, services_.clock.timeOfDay()),
                 services_.state.bankroll);
  }

 private:
  Money& humansStack() { return table_[table_.humanSeat].stack; }

  void TakeSeats() {
    Chance& chance = services_.chance;
    services_.state.dealerName = chance.Pick(kDealers);
    for (const Seat seat : table_.seats()) {
      // Between 1 and 80 units, so some opponents start with stacks that LetOpponentsRebuy tops up
      // before the first deal.
      table_[seat].stack = chance.RandomInt(1, kLargestStartingUnits) * table_.stakeUnit;
    }
    humansStack() = 0;
    DrawLooseSeats();
  }

  void DrawLooseSeats() {
    // Both picks are made from all seats, so they may fall on the same one, or on the human's.
    table_.looseCallerSeat = services_.chance.Pick(table_.seats());
    table_.looseRaiserSeat = services_.chance.Pick(table_.seats());
  }

  void ChangeDealer() {
    const KeptArea table(services_.screen);
    view_.DrawDeckBox();
    services_.clock.PauseSeconds(1);
    view_.DealerSays("Good luck players", 4);
    services_.state.dealerName = NextDealer(services_.state.dealerName);
    DrawLooseSeats();
    services_.clock.PauseTicks(9);
  }

  // Both are false if the human cannot or will not.
  bool BuyIn() {
    const Money full = kBuyInUnits * table_.stakeUnit;
    // The first test is needed because any number compares greater than an empty optional. Without
    // it a table that sets no limit would allow short purchases at once.
    const bool mayBuyShort = rules_.shortBuyInAfter && table_.handsPlayed >= rules_.shortBuyInAfter;
    // The bankroll has to cover a full buy-in even when a smaller purchase is allowed.
    return services_.state.bankroll >= full && BuyChips(mayBuyShort ? kSmallestPurchase : full);
  }

  bool BuyChips(Money minimum) {
    const Money bankroll = services_.state.bankroll;
    if (bankroll < minimum) return false;
    view_.DealerSays("Chips?", 1);
    const std::optional<Money> amount =
        SelectAmount(services_, {.prompt = "SELECT AMOUNT TO BUY-IN",
                                 .minimum = minimum,
                                 .maximum = bankroll,
                                 .step = kSmallestPurchase,
                                 .start = bankroll,
                                 .origin = view_.selectorOrigin()});
    if (!amount) return false;

    // What leaves the bankroll goes into the stack, and buyIn adds up all purchases of the visit.
    services_.state.AddToBankroll(-*amount);
    result_.buyIn += *amount;
    humansStack() += *amount;
    view_.ShowHumansBuyIn(*amount);
    return true;
  }

  void LetOpponentsRebuy() {
    const Money amount = kBuyInUnits * table_.stakeUnit;
    for (const Seat seat : table_.seats()) {
      if (seat == table_.humanSeat || !NeedsRebuy(table_[seat].stack, table_.stakeUnit)) continue;
      view_.AnnounceAtSeat(seat, (" " + FormatMoney(amount)).append(rules_.rebuy));
      view_.ShowBuyInCash(amount);
      table_[seat].stack += amount;
    }
  }

  MenuChoice BetweenHandsMenu() {
    const KeptArea table(services_.screen);
    view_.ShowOpponentStacks();
    std::vector<std::string> labels = {"Deal", "New deck", "Cash in"};
    // Has to stay last: leaving it out then does not shift the numbers of the other choices.
    if (services_.state.bankroll >= kSmallestPurchase) labels.emplace_back("Buy chips");
    return static_cast<MenuChoice>(view_.TableMenuBar(labels));
  }

  // On disc whenever it changes, so that a run that stops keeps what a cash-in would give.
  void KeepWhatIsHeld(Money held) {
    result_.cashOut = held;
    // Chips on the table are not in the bankroll, so they are added here. After TakeChipsHome they
    // are, which is why CashIn passes the bankroll alone.
    kept_.Keep(services_.files, result_, services_.state.bankroll + held);
  }

  void TakeChipsHome() {
    // Empties the stack in the same step, so that the chips cannot be counted twice.
    result_.cashOut = std::exchange(humansStack(), 0);
    services_.state.AddToBankroll(result_.cashOut);
  }

  void CashIn() {
    view_.DealerSaysGoodbye();
    TakeChipsHome();
    kept_.Keep(services_.files, result_, services_.state.bankroll);
  }

  Services& services_;
  Game& game_;
  Table& table_;
  TableView& view_;
  RingRules rules_;
  GameResult result_;
  KeptVisit kept_;
};

}  // namespace

bool NeedsRebuy(Money stack, Money stakeUnit) {
  // At a unit of 20, a stack under 20 always needs chips, and one under 400 does unless it is a
  // multiple of 40: 380 is topped up, 360 is not.
  return stack < stakeUnit || (stack < 20 * stakeUnit && stack % (2 * stakeUnit) != 0);
}

void PlayRingTable(Services& services, Game& game, const RingRules& rules) {
  if (game.table().stakeUnit <= 0) throw FatalError("No stakes have been set for this table");
  Visit visit(services, game, rules);
  SaveIfCutShort([&] { visit.Play(); }, [&] { visit.CutShort(); });
  services.HandOver("casino");
}

}  // namespace krav
