// The frame of a hand, and the human's part in it.
#include "tables/engine/game.h"

#include <utility>

#include "common/text/money_text.h"

namespace krav {
namespace {

// Nobody tires of a deck sooner, and the players in the last seats never do.
constexpr int kHandsBeforeDeckChange = 8;
constexpr Seat kLastFussySeat = 7;
constexpr int kDeckChangeOdds = 50;

}  // namespace

// The members are set in the order in which the class declares them: table_ reads the style before
// view_ moves it away, and exists before view_ is given it.
Game::Game(Services& services, GameRules rules)
    : services_(services),
      table_{.seatCount = rules.style.seatCount,
             .humanSeat = rules.style.humanSeat,
             .stakeUnit = services.state.stakeUnit},
      view_(services, table_, std::move(rules.style)),
      betting_(std::move(rules.betting)),
      players_(std::move(rules.players)) {}

// Without a deck or a pot winner, IfEndedNow leaves every stack as it stands, which is right
// between hands.
void Game::StartHand() {
  table_.ClearHand();
  seatCards_ = {};
  deck_.reset();
  keep_ = {};
  holeCardsDealt_ = lastBetMade_ = raked_ = false;
  potWinner_ = turnSeat_ = kNoSeat;
  view_.speech().StartHand();
  view_.DrawTable();
}

void Game::ChangeDecks(bool requested) {
  if (!requested) {
    if (!services_.chance.OneIn(kDeckChangeOdds) || table_.handsPlayed < kHandsBeforeDeckChange) {
      return;
    }
    const Seat seat = services_.chance.RandomInt(1, kLastFussySeat);
    // Drawing the human's seat or a seat without chips drops the matter, so a change comes less
    // often than the odds alone suggest.
    if (seat == table_.humanSeat || table_[seat].stack == 0) return;
    view_.AnnounceAtSeat(seat, " Change decks ");
  }
  view_.cards().ChangeDecks();
}

Deck Game::Shuffle() {
  view_.cards().ShowShuffleAndCut();
  services_.Reseed();
  return ShuffleDeck(services_.chance);
}

void Game::PlayHand(Deck deck, HandKeeper keep) {
  // PlayStreets deals from this very deck, so IfEndedNow finds in it what is still to come.
  deck_ = deck;
  keep_ = std::move(keep);
  PlayStreets(*deck_);
  // Covers a hand whose last bet was not noticed while it was being played. If it was, this does
  // nothing.
  NoMoreBets();
  if (const Seat seat = table_.soleSeat(); seat != kNoSeat) {
    AwardPotAndTip(seat);
  } else {
    Showdown();
  }
  if (observer_ != nullptr) observer_->HandEnded(table_, seatCards_);
}

void Game::HoleCardsDealt() {
  holeCardsDealt_ = true;
  KeepHand();
}

void Game::NoMoreBets() {
  // The flag is set before IfEndedNow runs. A human still in the hand then counts as left to the
  // cards, and goes to the showdown instead of being folded.
  if (std::exchange(lastBetMade_, true)) return;
  const HandIfEnded hand = IfEndedNow();
  LastBetMade(hand);
  if (keep_) keep_(hand);
}

bool Game::humanCanStillDecide() const { return !lastBetMade_ && hasTurn(table_.humanSeat); }

bool Game::humanLeftToTheCards() const {
  return !table_[table_.humanSeat].out && !humanCanStillDecide();
}

void Game::ChipsMoved(Seat seat) {
  // NoMoreBets keeps the hand itself. Short of that, a human who can still decide would be folded
  // by IfEndedNow, so the chips of others do not change the human's take.
  if (endsLastRound(seat)) return NoMoreBets();
  if (seat == table_.humanSeat || humanLeftToTheCards()) KeepHand();
}

// Looks ahead from a turn in progress, passing over seats with nothing to decide. If A bet on the
// last street and C, the last to act, calls, the walk goes from C to A, where the round ends:
// true. If C raises instead, the end moves to C, and A, who now owes chips and has some left,
// stops the walk: false.
bool Game::endsLastRound(Seat seat) const {
  if (lastBetMade_ || seat != turnSeat_ || table_.street != lastStreet()) return false;
  const Seat end = table_[seat].roundBet > highestBeforeTurn_ ? seat : roundEnd_;
  // Stopping at `seat` keeps the walk from circling for ever if the closing seat is no longer
  // live.
  Seat next = table_.liveAfter(seat);
  while (next != end && next != seat && !hasTurn(next)) next = table_.liveAfter(next);
  return next == end;
}

void Game::KeepHand() const {
  if (keep_) keep_(IfEndedNow());
}

void Game::AnnounceLastCard() {
  // Silent when the count of hands played is 0, 3, 6 and so on.
  if (table_.handsPlayed % 3 != 0) view_.DealerSays("Last card. Good Luck!", 4);
}

void Game::MuckCards(Seat seat) {
  view_.ShowMuck(cardArea(seat));
  table_.Muck(seat);
}

void Game::LetHumanLook() {
  const KeptArea table(services_.screen);
  DrawHumansCards();
  view_.ShowLiveOpponentStacks();
  services_.input.WaitClick();
}

int Game::AskWithCards(std::vector<std::string> labels, std::string_view note, int noteColumn) {
  const KeptArea table(services_.screen);
  if (!note.empty()) services_.screen.TextAtCell(note, {kRailRow, noteColumn}, kRailInk);
  DrawHumansCards();
  return view_.TableMenuBar(std::move(labels));
}

// Asks again from the menu whenever AskBetSize returns none, so a bet or raise can be taken back.
Decision Game::AskHuman(const Turn& turn) {
  while (true) {
    const Action action = turn.toCall == 0 ? AskCheckOrBet() : AskFoldCallRaise(turn);
    if (action != Action::Bet && action != Action::Raise) return action;

    const KeptArea table(services_.screen);
    DrawHumansCards();
    if (const std::optional<Money> size = betting_->AskBetSize(view_, turn)) {
      // The size comes on top of the call: facing 10 and raising by 20 puts in 30.
      return Decision::PutIn(turn.toCall + *size);
    }
  }
}

Action Game::AskCheckOrBet() {
  return AskWithCards({"Check", "Bet"}) == 0 ? Action::Check : Action::Bet;
}

Action Game::AskFoldCallRaise(const Turn& turn) {
  // In the order of the labels, since the menu's answer is used as an index. Raise must stay last,
  // as it may be missing from the menu.
  constexpr Action kChoices[] = {Action::Fold, Action::Call, Action::Raise};
  std::vector<std::string> labels = {"Fold", "Call"};
  // A stack of 10 facing 10 can only call: a raise needs chips beyond the call.
  if (table_[turn.seat].stack > turn.toCall && betting_->allowsRaise(turn)) {
    labels.emplace_back("Raise");
  }
  return kChoices[AskWithCards(labels, "(" + FormatMoney(turn.toCall) + " to you.)")];
}

}  // namespace krav
