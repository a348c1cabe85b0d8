/*
 * Plays by reading what the game has just written and drawn, and clicking one answer to it. Answer
 * picks the click, and Look then adds the new texts to the transcript and notes the player's two
 * cards. Each command clears the game's happenings, so a click that bypassed Click would leave a
 * gap in both.
 */
#include "support/poker_bot.h"

#include <algorithm>
#include <stdexcept>

#include "common/poker/starting_hand.h"
#include "support/selector.h"

namespace krav {
namespace {

constexpr int kEndless = 20'000;  // answers

constexpr Point kAnywhere = {320, 300};
constexpr Point kHeldCards[] = {{330, 255}, {350, 255}};

}  // namespace

PokerBot::PokerBot(Playthrough& game, Style style) : game_(game), style_(style) { Look(); }

void PokerBot::PlayUntil(const std::function<bool()>& done) {
  for (int answers = 0; game_.running() && !done(); ++answers) {
    if (answers == kEndless) throw std::runtime_error("The game has stalled");
    Answer();
  }
}

void PokerBot::PlayHand() {
  // Answers once before testing, because Deal may already be on offer and would end the loop at
  // once.
  Answer();
  PlayUntil([this] { return offers("Deal") || !isAtTable(); });
}

void PokerBot::PlayToTheEnd() {
  PlayUntil([this] { return game_.program() == "casino"; });
}

void PokerBot::Choose(std::string_view label) {
  const auto button = std::ranges::find(game_.happenings(), label, &Happening::name);
  if (button == game_.happenings().end()) {
    throw std::logic_error(std::string(label) + " is not on offer");
  }
  Click(button->at + Point{1, 1});
}

int PokerBot::timesSeen(std::string_view part) const {
  int times = 0;
  // Moves on by one character, so overlapping matches count too: "aa" is seen twice in "aaa".
  for (auto at = transcript_.find(part); at != std::string::npos;
       at = transcript_.find(part, at + 1)) {
    ++times;
  }
  return times;
}

void PokerBot::Answer() {
  for (const std::string_view label : {"Deal", "Minimum", "Play", "Quit", "Go home"}) {
    if (offers(label)) return Choose(label);
  }
  if (offers("Fold") || offers("Check")) return PlayCards();
  // With no button known and no amount to set, the game is only waiting for a click.
  if (!game_.drew("amt")) return Click(kAnywhere);
  Click(selector::PlaceOf(game_, selector::kMaximum));
  if (game_.running()) Click(selector::PlaceOf(game_, selector::kOk));
}

void PokerBot::PlayCards() {
  const bool raised = game_.saw(" Raise $");
  // A lower group is a better hand: one of group 5 is good in an unraised pot, but not once
  // someone has raised.
  const bool good = ClassifyStartingHand(held_[0], held_[1]).group <= (raised ? 2 : 8);
  const bool shoves = style_ == Style::Shoves || (style_ == Style::Picky && good);
  if (offers("Check")) return Choose(shoves ? "Bet" : "Check");
  if (shoves && offers("Raise")) return Choose("Raise");
  // A style that shoves also lands here when no raise is offered, and then calls.
  Choose(shoves || style_ == Style::Calls ? "Call" : "Fold");
}

void PokerBot::Click(Point at) {
  game_.Click(at);
  Look();
}

void PokerBot::Look() {
  for (const Happening& happening : game_.happenings()) {
    if (happening.kind == Happening::Kind::Text) transcript_ += happening.name + "|";
    if (happening.name != "cards" || happening.record > kCardsInDeck) continue;
    for (std::size_t card = 0; card < held_.size(); ++card) {
      // Only a card drawn at exactly one of these two spots is the player's, and it stays until
      // another is drawn there.
      if (happening.at == kHeldCards[card]) held_[card] = Card::Numbered(happening.record);
    }
  }
}

bool PokerBot::offers(std::string_view label) const {
  return std::ranges::count(game_.happenings(), label, &Happening::name) > 0;
}

bool PokerBot::isAtTable() const {
  const std::string& program = game_.program();
  return program != "status" && program != "champ" && program != "casino";
}

}  // namespace krav
