/*
 * Draws the table and its chips, speaks the announcements and asks the human for choices. It reads
 * the table's state but never changes it, so callers decide whether a drawing comes before or
 * after the chips are counted. Bets are drawn one by one and remembered, both as areas to clear
 * and as chips, until GatherBets moves them into the pot. The menu bar and the amount selector
 * share a popup that shows the pot.
 */
#include "tables/engine/table_view.h"

#include <utility>

#include "common/dialogs/button_bar.h"
#include "common/effects/effects.h"
#include "common/table/cash.h"
#include "common/table/felt.h"
#include "common/table/plates.h"
#include "common/text/layout.h"
#include "common/text/money_text.h"

namespace krav {
namespace {

constexpr Point kCashSpot = {230, 100};
constexpr Rect kDeckBox = {240, 80, 320, 121};
constexpr Point kTipSpot = {300, 50};
constexpr int kMuckLeft = 300;
constexpr int kMuckRight = 349;
// Sets chips added to a bet a little apart from the pile already there.
constexpr Point kSecondBetShift = {2, -2};
constexpr Seat kLastRightAlignedStack = 3;

// How long every announcement stays, and how much longer some do.
constexpr int kAnnouncementTicks = 6;
// This and the next are added to the basic time: a notable action of an opponent that is also
// decisive stays 6 + 8 + 6 = 20 ticks.
constexpr int kNotableTicks = 8;
constexpr int kDecisiveTicks = 6;

constexpr int kMenuBarY = 220;
constexpr int kSelectorY = 170;
// A press here asks for the size of the pot.
constexpr Rect kTableCentre = {230, 80, 445, 205};
// A click on the felt leaves the pot in sight this long, unless the player clicks again sooner, and
// that click then counts as what it is. A press held longer shows the pot only while it is held.
constexpr int kPotShownTicks = 54;
constexpr int kPotHeldTicks = 6;

}  // namespace

// The voices are read from the member, since the parameter has been moved from by then. So style_
// has to be declared before speech_.
TableView::TableView(Services& services, const Table& table, TableStyle style)
    : services_(services),
      table_(table),
      style_(std::move(style)),
      felt_(LoadFelt(services)),
      button_(LoadDealerButton(services)),
      cards_(services),
      chips_(services),
      speech_(services, style_.voices) {}

void TableView::DrawTable() {
  // The qualifier is needed, because the member of the same name hides the free function.
  krav::DrawTable(services_, style_.rim, felt_);
  const Money stack = table_[table_.humanSeat].stack;
  std::span<const ChipToken> tokens;
  // Up to bareStack the span stays empty and no tokens are drawn, though the amount is still
  // passed on.
  if (stack > style_.bareStack) tokens = style_.stackTokens;
  chips_.DrawPlayerStack(style_.stackArea, tokens, stack);
}

void TableView::DrawButton() {
  services_.screen.DrawSprite(button_, spots(table_.buttonSeat).button);
}

void TableView::DrawDeckBox() {
  services_.screen.FillBox(kDeckBox + Point{1, 1}, Colour::DarkGrey);
  services_.screen.FillBox(kDeckBox, Colour::Yellow);
  cards_.DrawCardBack(style_.newDealersCard);
}

void TableView::AnnounceAtSeat(Seat seat, std::string_view text, Stress stress) {
  // Plates of the first seats end at the cards instead of starting there, and only the others take
  // the indent.
  const bool growsLeft = seat <= style_.lastRightHandSeat;
  const Point indent = {growsLeft ? 0 : style_.announcementIndent, 0};
  const Point at = PlateSpot(spots(seat).cards, text, growsLeft) + indent;
  const KeptArea table(services_.screen, PlateArea(text, at));
  DrawPlate(services_.screen, text, at);
  // Only the spoken text is converted; the plate shows it as it came.
  speech_.Speak(seat, ZeroToLetterO(std::string(text)));

  // The human needs no time to take in the human's own actions.
  const bool opponent = seat != table_.humanSeat;
  // A verdict counts for any seat, the human's included. Otherwise it takes an opponent whose bet
  // the others now face.
  const bool decisive = stress == Stress::Verdict || (opponent && seat == table_.closingSeat);
  int ticks = kAnnouncementTicks;
  if (opponent && stress != Stress::Routine) ticks += kNotableTicks;
  if (decisive) ticks += kDecisiveTicks;
  services_.clock.PauseTicks(ticks);
  // The speech may last longer than the pause, and the plate should stay until it is over.
  services_.sound.WaitSoundEnd();
}

void TableView::DealerSays(std::string_view line, int mouthMoves) {
  speech_.DealerSays(std::string(line), mouthMoves);
}

void TableView::DrawPlayerStack() {
  services_.clock.PauseTicks(style_.stackTicks);
  chips_.DrawPlayerStack(style_.stackArea, style_.stackTokens, table_[table_.humanSeat].stack);
}

void TableView::ShowStackOf(Seat seat) {
  if (seat == table_.humanSeat) DrawPlayerStack();
}

void TableView::ShowOpponentStacks() {
  for (const Seat seat : table_.seats()) ShowStackPlate(seat);
}

// Does nothing unless the style asks for it, so callers need not check.
void TableView::ShowLiveOpponentStacks() {
  for (const Seat seat : table_.seats()) {
    if (style_.showsLiveStacks && !table_[seat].out) ShowStackPlate(seat);
  }
}

void TableView::ShowStackPlate(Seat seat) {
  // The human's stack is drawn as chips, so the loops above can pass every seat.
  if (seat == table_.humanSeat) return;
  const std::string text = " " + FormatMoney(table_[seat].stack) + " ";
  DrawPlate(services_.screen, text,
            PlateSpot(spots(seat).cards, text, seat <= kLastRightAlignedStack));
}

void TableView::ShowBuyInCash(Money amount) {
  const KeptArea table(services_.screen);
  services_.screen.DrawSprite(services_.LoadImage(amount < kBundleOfNotes ? "cnote" : "cash"),
                              kCashSpot);
  services_.clock.PauseTicks(12);
  table.Restore();
  services_.clock.PauseTicks(9);
  chips_.DrawTokens(style_.buyInTokens, amount);
  services_.clock.PauseTicks(style_.buyInTicks);
}

void TableView::ShowHumansBuyIn(Money amount) {
  constexpr int kClicks = 5;
  ShowBuyInCash(amount);
  DrawPlayerStack();
  PlayChipClicks(services_, kClicks, kChipsDelay);
}

void TableView::ShowBet(Seat seat, Money amount) {
  const SeatSpots& spot = spots(seat);
  Point at = seat == table_.buttonSeat ? spot.betOfButton() : spot.bet;
  // Goes by the chips already counted for the seat, so a bet has to be shown before it is put in.
  // Afterwards even a first bet would look like an addition.
  const bool addsToBet = table_[seat].roundBet > 0;
  if (addsToBet) {
    at = at + kSecondBetShift;
    PlayChipClicks(services_, 1, 0);
  }
  services_.clock.PauseTicks(1);
  const Chips chips = SplitIntoChips(amount, style_.chipKinds);
  // Each pile's area is kept so that ClearBetSpots can wipe exactly what was drawn.
  betAreas_.push_back(chips_.DrawPile(chips, at, style_.betPile, addsToBet));
  betChips_.insert(betChips_.end(), chips.begin(), chips.end());
}

void TableView::ClearBetSpots() {
  // Empties the list while clearing, so the next round starts without old areas.
  for (const Rect area : std::exchange(betAreas_, {})) ClearToFelt(services_.screen, area);
}

// Keeps the remembered chips in step when money leaves the bets before they are gathered.
void TableView::TakeFromBets(Money amount) { TakeFromChips(betChips_, amount, style_.chipKinds); }

void TableView::GatherBets() {
  ClearBetSpots();
  // Uses the very chips that were bet, while DrawPotChips works out a fresh set from the pot's
  // total.
  chips_.DrawPotChipPiles(std::exchange(betChips_, {}), potScatter());
}

void TableView::DrawPotChips() {
  ClearToFelt(services_.screen, style_.potArea);
  chips_.DrawPotChipPiles(SplitIntoChips(table_.pot, style_.chipKinds), potScatter());
}

Rect TableView::potScatter() const {
  // A pot of exactly one unit still counts as small. Styles without a small area use the normal
  // one for both.
  if (table_.pot > table_.stakeUnit) return style_.potScatter;
  return style_.smallPotScatter.value_or(style_.potScatter);
}

void TableView::PushPotTo(Seat seat) {
  chips_.PushPot(style_.potArea, spots(seat).winnings, [this] {
    for (int rattle = 0; rattle < style_.potRattles; ++rattle) {
      PlayChipsSound(services_, kChipsDelay);
    }
  });
}

void TableView::ShowTip(const std::function<void()>& meanwhile) {
  const KeptArea felt(services_.screen, chips_.ChipArea(Chip::Ring1, kTipSpot));
  chips_.DrawChip(Chip::Ring1, kTipSpot);
  // Runs while the chip is in view, so the caller's work sets how long the tip is seen.
  meanwhile();
}

void TableView::ShowMuck(Rect cardArea) {
  ClearToFelt(services_.screen, cardArea);
  // The cards land at a random spot between 300 and 349 across, at a fixed height.
  const Point thrown = {services_.chance.RandomInt(kMuckLeft, kMuckRight), style_.muckY};
  const KeptArea felt(services_.screen, cards_.CardSideArea(thrown));
  cards_.DrawCardSide(thrown);
  services_.clock.PauseTicks(style_.muckTicks);
}

int TableView::TableMenuBar(std::vector<std::string> labels) {
  const KeptArea table(services_.screen);
  if (stacksWithMenuBar_) ShowLiveOpponentStacks();
  // For presses that hit no button: one near the middle of the table brings up the pot.
  const auto onMiss = [this](Point at) {
    if (kTableCentre.surrounds(at)) ShowPotPopup();
  };
  return ChooseButton(
      services_,
      {.labels = std::move(labels), .origin = {style_.dialogX, kMenuBarY}, .onMiss = onMiss});
}

Point TableView::selectorOrigin() const { return {style_.dialogX, kSelectorY}; }

std::optional<Money> TableView::AskAmount(AmountRequest request) {
  const KeptArea table(services_.screen);
  ShowLiveOpponentStacks();
  // Overwrites the caller's origin and miss handler, so setting them in the request has no effect.
  request.origin = selectorOrigin();
  request.onMiss = [this](Point at) {
    // The centre reaches down to 205 but the selector starts at 170, so only presses above it ask
    // for the pot.
    if (kTableCentre.surrounds(at) && at.y < kSelectorY) ShowPotPopup();
  };
  return SelectAmount(services_, request);
}

void TableView::ShowPotPopup() {
  Screen& screen = services_.screen;
  const KeptArea table(screen);
  const Point down = {0, style_.potPopupY};
  DrawBlankPlate(screen, Rect{271, 0, 371, 19} + down, Rect{276, 6, 376, 24} + down);
  // The pot as the round began: bets still lying in front of the seats are not in it.
  TextAround(screen, FormatMoney(table_.potAtRoundStart), Point{320, 4} + down, kPlateInk);

  Input& input = services_.input;
  const Duration pressed = services_.clock.Now();
  while (input.MouseButtonsDown().left != 0) continue;
  // Measured once the button is up. A hold of 6 ticks or more skips the wait, so the popup goes on
  // release.
  if (services_.clock.Now() - pressed < Ticks(kPotHeldTicks)) {
    input.PauseUntilInput(Ticks(kPotShownTicks));
    // A click on the pot only puts it away; any other counts as what it is.
    const std::optional<Point> press = input.UnreadLeftPress();
    if (press && kTableCentre.surrounds(*press)) input.ForgetPresses();
  }
}

}  // namespace krav
