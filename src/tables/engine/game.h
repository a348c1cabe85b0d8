// A game of poker at a table: the turn of the seats, the way of the chips into the pot, and the
// showdown. Each kind of poker derives from it, and brings its dealing.
#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "common/poker/deck.h"
#include "common/poker/hand_eval.h"
#include "tables/engine/betting_structure.h"
#include "tables/engine/hand_observer.h"
#include "tables/engine/pots.h"
#include "tables/engine/rake.h"
#include "tables/engine/table_view.h"

namespace krav {

// The DelayLoop count after each card that is dealt to a seat.
constexpr int kDealDelay = 2000;
// How far the cards of a winning hand are pulled out of line.
constexpr int kHighlightShift = 5;
// On the rail, to the right of the human's stack.
constexpr int kNoteColumn = 47;

struct GameRules {
  TableStyle style;
  std::shared_ptr<const BettingStructure> betting;
  ComputerPlayers players;
};

// How a hand would end if play stopped now, as it does when the window is closed or the game dies.
struct HandIfEnded {
  Table table;            // with the human's fold, if it is one, and the bets gathered in the pots
  PerSeat<Money> stacks;  // once every pot is paid
};
// Where a table keeps how the hand would end, so that a kill costs what a close costs.
using HandKeeper = std::function<void(const HandIfEnded&)>;

class Game {
 public:
  // The stake is ChainState's, and every seat starts without chips.
  Game(Services& services, GameRules rules);
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;
  virtual ~Game() = default;

  Table& table() { return table_; }
  TableView& view() { return view_; }
  const Cards& cardsOf(Seat seat) const { return seatCards_[seat]; }
  void Watch(HandObserver* observer) { observer_ = observer; }

  // Forgets the last hand and draws the bare table.
  virtual void StartHand();
  // To the other deck if the human has asked for it, and now and then because an opponent does.
  void ChangeDecks(bool requested);
  // Shows the dealer at it.
  Deck Shuffle();
  // From the first forced bet until every pot is paid. The hand is not yet counted as played.
  // `keep` is given IfEndedNow whenever that may have changed for the human.
  void PlayHand(Deck deck, HandKeeper keep = {});
  // How the hand in play would end if it stopped now. A human who can still decide folds, and
  // loses what is in the pots. A human who cannot, being all in or having nobody left to bet
  // against, leaves the hand to the cards: the seats still in it bet no more, and show down with
  // the cards that the shuffled deck holds for them. Between hands, everybody keeps their stack.
  HandIfEnded IfEndedNow() const;

 protected:
  // Deals and bets, until only one seat is left or the last round has ended.
  virtual void PlayStreets(Deck& deck) = 0;
  // The cards of a hand, the board apart.
  struct Deal {
    PerSeat<Cards> seatCards;
    Cards board;
  };
  // Every card of the hand as it will be once all are out: those still to come as `deck` holds
  // them for the seats still in `table`.
  virtual Deal DealtOut(const Table& table, Deck deck) const = 0;
  virtual Rating BestHandOf(const Cards& seatCards, const Cards& board) const;
  Rating BestHand(Seat seat) const { return BestHandOf(seatCards_[seat], table_.board); }
  // What the house takes from the pot of this hand, at the moment the game chooses.
  virtual Rake RakeDue(const Table& /*table*/) const { return {}; }
  // The hand's last street.
  virtual Street lastStreet() const = 0;
  // Nobody has anything more to decide in this hand, though cards may be still to come. `hand` is
  // how it ends.
  virtual void LastBetMade(const HandIfEnded& /*hand*/) {}

  virtual Rect cardArea(Seat seat) const = 0;
  // Face up, as the human holds them to look at them.
  virtual void DrawHumansCards() = 0;
  // Face up on the felt, which has been cleared for them.
  virtual void DrawShownCards(Seat seat) = 0;
  virtual void HighlightWinningCards(Seat seat, const Rating& hand) = 0;
  virtual void ClearBoard() {}

  virtual Action AskCheckOrBet();
  virtual std::string NameHand(HandValue value) const { return HandName(value); }
  virtual void AnnounceSidePot(Money amount);
  // Of a split pot.
  void PayOddChip(Payment chip);

  // A forced bet, which is not announced unless it is all in.
  void Post(Seat seat, Money amount);
  // The one way in which a seat bets, calls or raises.
  void PlaceBet(Seat seat, Money putIn, Money toCall);
  // Gives every seat its turn, from `first` until the action is back at whoever put in the most.
  void BettingRound(Seat first);
  // Asks whoever sits there. An opponent's remark is announced.
  Decision Decide(const Turn& turn);
  void CarryOut(const Decision& decision, const Turn& turn);
  // Once a hand.
  void TakeRake();
  // What is due, out of what there is.
  Rake RakeNow(const Table& table) const;
  void EndBettingRound();
  // The hole cards are out, and nobody has looked at them yet.
  void HoleCardsDealt();
  bool holeCardsDealt() const { return holeCardsDealt_; }
  // Nobody can bet any more, or the last round is over. Later calls change nothing.
  void NoMoreBets();

  // Until the human clicks.
  void LetHumanLook();
  // The menu bar, with the human's cards face up and a note on the rail.
  int AskWithCards(std::vector<std::string> labels, std::string_view note = {},
                   int noteColumn = kNoteColumn);
  void AnnounceLastCard();
  void TurnUpCards(Seat seat);

  Services& services_;
  Table table_;
  TableView view_;
  PerSeat<Cards> seatCards_{};

 private:
  // The human's take may have changed: whenever the human's own chips move, and whenever anybody's
  // do once the cards alone decide it. `seat` is whose they were, if anybody's. Called as soon as
  // the table has changed, before it is shown.
  void ChipsMoved(Seat seat);
  // Whether the turn of `seat`, as far as it has gone, ends the last round of the hand.
  bool endsLastRound(Seat seat) const;
  void KeepHand() const;
  // In the hand, with chips, and with somebody to bet against or a bet to answer, until the last
  // bet is made.
  bool humanCanStillDecide() const;
  bool humanLeftToTheCards() const;

  // Who has matched every bet, and has nobody left to bet against, has nothing to decide.
  bool hasTurn(Seat seat) const {
    return table_[seat].canAct() && (table_.ableCount() > 1 || table_.owed(seat) > 0);
  }
  void TakeTurn(Seat seat);
  Decision AskHuman(const Turn& turn);
  Action AskFoldCallRaise(const Turn& turn);
  // A forced bet when `toCall` is none. Returns what went in, which is no more than the seat has.
  Money PutChipsIn(Seat seat, Money amount, std::optional<Money> toCall = std::nullopt);
  void MuckCards(Seat seat);

  void RefundUncalledBet();
  void Showdown();
  std::vector<Seat> JudgeHands(const std::vector<Seat>& eligible);
  void AnnounceWinner(Seat seat, Money amount);
  void PaySplit(const std::vector<Seat>& winners, Money amount);
  void Pay(Payment payment);
  void AwardPotAndTip(Seat seat);
  void TipDealer(Seat seat, const TipCustom& custom);

  std::shared_ptr<const BettingStructure> betting_;
  ComputerPlayers players_;
  HandObserver* observer_ = nullptr;

  // Of the hand under way, which keeps its deck even when play is cut short.
  std::optional<Deck> deck_;
  HandKeeper keep_;
  bool holeCardsDealt_ = false;
  bool lastBetMade_ = false;
  bool raked_ = false;
  Seat potWinner_ = kNoSeat;  // of a pot that nobody contests
  // Of the betting round under way: the seat at which it ends, and the turn being carried out.
  Seat roundEnd_ = kNoSeat;
  Seat turnSeat_ = kNoSeat;
  Money highestBeforeTurn_ = 0;
};

}  // namespace krav
