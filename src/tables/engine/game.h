// A game of poker at a table: the turn of the seats, the way of the chips into the pot, and the
// showdown. Each kind of poker derives from it, and brings its dealing.
#pragma once

#include <functional>
#include <memory>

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
  // `keep` is called whenever what the human would take from the table may have changed: as the
  // human's chips go in or come back, and once the hand is decided.
  void KeepHumansHolding(std::function<void()> keep) { keepHolding_ = std::move(keep); }

  // Forgets the last hand and draws the bare table.
  virtual void StartHand();
  // To the other deck if the human has asked for it, and now and then because an opponent does.
  void ChangeDecks(bool requested);
  // Shows the dealer at it.
  Deck Shuffle();
  // From the first forced bet until every pot is paid. The hand is not yet counted as played.
  void PlayHand(Deck deck);
  // What the seat would take from the table if play stopped now: its stack, and once the cards
  // have decided the hand, whatever the pots still owe it.
  Money TakeHomeOf(Seat seat) const;

 protected:
  // Deals and bets, until only one seat is left or the last round has ended.
  virtual void PlayStreets(Deck& deck) = 0;
  virtual Rating BestHand(Seat seat) const;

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
  void TakeRake(Rake rake);
  void EndBettingRound();

  // Until the human clicks.
  void LetHumanLook();
  // The menu bar, with the human's cards face up and a note on the rail.
  int AskWithCards(std::vector<std::string> labels, std::string_view note = {},
                   int noteColumn = kNoteColumn);
  void AnnounceLastCard();
  void TurnUpCards(Seat seat);
  void HumansHoldingMoved() const {
    if (keepHolding_) keepHolding_();
  }

  Services& services_;
  Table table_;
  TableView view_;
  PerSeat<Cards> seatCards_{};

 private:
  void TakeTurn(Seat seat);
  Decision AskHuman(const Turn& turn);
  Action AskFoldCallRaise(const Turn& turn);
  Money PutChipsIn(Seat seat, Money amount);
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
  std::function<void()> keepHolding_;
  // Of the hand under way: all its cards are out, or everybody else has folded.
  bool handDecided_ = false;
  Seat potWinner_ = kNoSeat;  // of a pot that nobody contests
};

}  // namespace krav
