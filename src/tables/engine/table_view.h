// The table as the player sees and hears it. It shows the state of the table and never changes it.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/dialogs/amount_selector.h"
#include "common/table/card_art.h"
#include "services/picture.h"
#include "tables/engine/table.h"
#include "tables/engine/table_style.h"

namespace krav {

// How long an announcement stays.
enum class Stress {
  Routine,  // a check, a fold, a bet or a call
  Notable,
  Verdict,  // a hand's name or a win
};

class TableView {
 public:
  TableView(Services& services, const Table& table, TableStyle style);

  const TableStyle& style() const { return style_; }
  const SeatSpots& spots(Seat seat) const { return style_.spots[seat]; }
  Point selectorOrigin() const;
  CardArt& cards() { return cards_; }
  TableSpeech& speech() { return speech_; }

  // Bare, but for the human's chips.
  void DrawTable();
  void DrawButton();
  // The deck and its box, as a dealer leaves them for the next.
  void DrawDeckBox();

  void AnnounceAtSeat(Seat seat, std::string_view text, Stress stress = Stress::Notable);
  void DealerSays(std::string_view line, int mouthMoves);
  void DealerSaysGoodbye() { DealerSays("Thanks for playing", 4); }

  void DrawPlayerStack();
  // Only the human's chips are on show, so for any other seat this does nothing.
  void ShowStackOf(Seat seat);
  void ShowOpponentStacks();
  // Nothing, unless the table's style asks for it.
  void ShowLiveOpponentStacks();
  // Whether the menu bar shows them too, as it does at first.
  void ShowStacksWithMenuBar(bool shown) { stacksWithMenuBar_ = shown; }
  void ShowBuyInCash(Money amount);
  // The same for the human, whose stack already holds the new chips.
  void ShowHumansBuyIn(Money amount);

  // Before the chips have left the seat's stack.
  void ShowBet(Seat seat, Money amount);
  void ClearBetSpots();
  void TakeFromBets(Money amount);
  // The chips of the round join those in the pot.
  void GatherBets();
  // Lays the pot out afresh.
  void DrawPotChips();
  void PushPotTo(Seat seat);
  // The chip lies on the felt while `meanwhile` is called.
  void ShowTip(const std::function<void()>& meanwhile);

  void ShowMuck(Rect cardArea);

  // Returns the index of the label chosen. Both let the player look at the pot meanwhile.
  int TableMenuBar(std::vector<std::string> labels);
  std::optional<Money> AskAmount(AmountRequest request);

 private:
  Rect potScatter() const;
  void ShowStackPlate(Seat seat);
  void ShowPotPopup();

  Services& services_;
  const Table& table_;
  TableStyle style_;
  // Read once, though drawn for every hand.
  Picture felt_;
  Picture button_;
  CardArt cards_;
  ChipArt chips_;
  TableSpeech speech_;
  // The bets that lie in front of the seats, and the areas they cover.
  Chips betChips_;
  std::vector<Rect> betAreas_;
  bool stacksWithMenuBar_ = true;
};

}  // namespace krav
