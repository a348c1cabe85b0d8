// How the pots of a game are paid.
#include <algorithm>

#include "common/text/money_text.h"
#include "tables/engine/game.h"

namespace krav {

// Any mix of hole cards and board will do. A game that fixes how many must come from the hand has
// to override this.
Rating Game::BestHandOf(const Cards& seatCards, const Cards& board) const {
  return EvaluateKnownCards(Joined(seatCards, board));
}

// Runs when a round leaves the betting over, and again before the showdown. With nothing to
// return, it does nothing.
void Game::RefundUncalledBet() {
  const std::optional<Payment> refund = UncalledBet(table_);
  if (!refund) return;
  view_.AnnounceAtSeat(refund->seat, " " + FormatMoney(refund->amount) + " Refund ");
  table_.PayFromPot(refund->seat, refund->amount);
  // The pot has just shrunk, so its mark for the start of the round must follow.
  table_.potAtRoundStart = table_.pot;
  ChipsMoved(refund->seat);
  view_.ShowStackOf(refund->seat);
  view_.DrawPotChips();
}

// Pays tier by tier from the top, and each payment shrinks the pot until none is left. With a side
// pot of 40 and a main pot of 90, the first pass pays the 40, and the second finds 90 and awards
// it. A sole winner of the main pot ends the hand through AwardPotAndTip, which also mucks, clears
// the board and tips. After a split there is no tip.
void Game::Showdown() {
  RefundUncalledBet();
  while (table_.pot > 0) {
    const Tier tier = TopTier(table_);
    if (tier.isSidePot) AnnounceSidePot(tier.amount);
    const std::vector<Seat> winners = JudgeHands(tier.eligible);
    if (winners.size() > 1) {
      PaySplit(winners, tier.amount);
    } else if (tier.isSidePot) {
      AnnounceWinner(winners.front(), tier.amount);
      Pay({winners.front(), tier.amount});
    } else {
      AnnounceWinner(winners.front(), tier.amount);
      services_.input.WaitClick();
      AwardPotAndTip(winners.front());
      return;
    }
    view_.DrawPotChips();
  }

  // Reached when the pot has run out without a sole winner of the main pot, as after a split. The
  // cards are still on the table and are cleared away here.
  services_.input.WaitClick();
  ClearBoard();
  for (const Seat seat : table_.seats()) {
    if (!table_[seat].out) MuckCards(seat);
  }
}

void Game::AnnounceSidePot(Money /*amount*/) {
  view_.DealerSays("Side pot", view_.style().sidePotMouthMoves);
}

void Game::TurnUpCards(Seat seat) {
  // A seat may come here more than once, after an all-in or in several tiers, and its cards are
  // drawn just once.
  if (table_[seat].cardsShown) return;
  ClearToFelt(services_.screen, cardArea(seat));
  DrawShownCards(seat);
  table_[seat].cardsShown = true;
}

// Shows and names the hands, and returns the seats with the best. The others muck: whoever has
// beaten them has reached every lower tier too.
std::vector<Seat> Game::JudgeHands(const std::vector<Seat>& eligible) {
  for (const Seat seat : eligible) TurnUpCards(seat);

  PerSeat<HandValue> values{};
  for (const Seat seat : eligible) {
    values[seat] = BestHand(seat).value;
    view_.AnnounceAtSeat(seat, " " + NameHand(values[seat]) + " ", Stress::Verdict);
  }

  // Seats that are not eligible keep the empty value, so this counts on no real hand ranking below
  // it.
  const HandValue best = std::ranges::max(values);
  std::vector<Seat> winners;
  for (const Seat seat : eligible) {
    if (values[seat] == best) {
      winners.push_back(seat);
    } else {
      view_.speech().Speak(seat, " Lose ");
      services_.sound.WaitSoundEnd();
      MuckCards(seat);
    }
  }
  return winners;
}

void Game::AnnounceWinner(Seat seat, Money amount) {
  services_.clock.PauseTicks(1);
  HighlightWinningCards(seat, BestHand(seat));
  view_.AnnounceAtSeat(seat, " Wins " + FormatMoney(amount) + " ", Stress::Verdict);
  if (view_.style().winnersCheer) view_.speech().Speak(seat, " Won ");
}

void Game::PaySplit(const std::vector<Seat>& winners, Money amount) {
  const Split split = SplitPot(table_, amount, winners, view_.style().smallestChip());
  for (const Payment chip : split.oddChips) PayOddChip(chip);
  // Nothing to share: the odd chips were all there was to pay.
  if (split.share == 0) return;
  for (const Seat seat : winners) {
    view_.AnnounceAtSeat(seat, " " + FormatMoney(split.share) + " Split ");
    Pay({seat, split.share});
  }
}

// Either way the chip must leave the pot, or the loop in Showdown would find it there again.
void Game::PayOddChip(Payment chip) {
  if (view_.style().houseKeepsOddChips) {
    table_.TakeFromPot(chip.amount);
    view_.DrawPotChips();
    return;
  }
  Pay(chip);
  view_.DrawPotChips();
  view_.AnnounceAtSeat(chip.seat, " Odd Chip ");
}

void Game::Pay(Payment payment) {
  table_.PayFromPot(payment.seat, payment.amount);
  view_.ShowStackOf(payment.seat);
}

// Works on a copy of the table, so the hand in play is untouched. A pot already awarded goes to
// its winner, less the tip; a pot still in play is raked, gathered and shown down; with neither,
// the stacks stand as they are.
HandIfEnded Game::IfEndedNow() const {
  HandIfEnded ended = {.table = table_};
  Table& table = ended.table;
  if (potWinner_ != kNoSeat) {
    // On its way to the seat that nobody contested it with.
    const Money pot = table.pot;
    table.PayFromPot(potWinner_, pot);
    table[potWinner_].stack -= TipOn(view_.style().tip, pot);
  } else if (deck_ && table.pot > 0) {
    // Folded before anything else, so that the pots and the showdown below leave the human out.
    if (humanCanStillDecide()) table.Muck(table.humanSeat);
    // As at the end of a round: the rake first, if it is still to come, then the bets to the pots.
    if (!raked_) table.TakeFromPot(RakeNow(table).amount);
    CloseRound(table);
    const Deal deal = DealtOut(table, *deck_);
    PerSeat<HandValue> values{};
    for (const Seat seat : table.seats()) {
      if (!table[seat].out) values[seat] = BestHandOf(deal.seatCards[seat], deal.board).value;
    }
    ended.stacks = StacksAfterShowdown(table, values, view_.style().payout());
    return ended;
  }
  std::ranges::transform(table.states, ended.stacks.begin(), &SeatState::stack);
  return ended;
}

void Game::AwardPotAndTip(Seat seat) {
  // Set before the cards are mucked. From then on the winner counts as out, and without this
  // IfEndedNow would give the pot to somebody else while it is being pushed across.
  potWinner_ = seat;
  // Read before Pay empties the pot, since the tip depends on it as well.
  const Money pot = table_.pot;
  MuckCards(seat);
  ClearBoard();
  view_.PushPotTo(seat);
  Pay({seat, pot});
  if (TipOn(view_.style().tip, pot) > 0) TipDealer(seat, *view_.style().tip);
}

void Game::TipDealer(Seat seat, const TipCustom& custom) {
  // The tip leaves the stack before it is shown, but the new stack is drawn only after the
  // dealer's thanks.
  table_[seat].stack -= TipCustom::kAmount;
  view_.ShowTip([&] {
    services_.clock.PauseTicks(custom.ticks);
    // Chance is asked only when neither early hand applies; after those, the dealer gives thanks
    // about one time in ten.
    if (table_.dealersFirstHand() || table_.handsPlayed == 1 || services_.chance.OneIn(10)) {
      view_.DealerSays(custom.thanks, 2);
    }
  });
  view_.ShowStackOf(seat);
}

}  // namespace krav
