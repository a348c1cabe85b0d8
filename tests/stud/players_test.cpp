/*
 * Checks what a seat decides on each street of a stud hand, measured as the money it puts in. A
 * row of `Case` describes a moment at the table; `DecisionIn` builds a `Table` and a `Showing`
 * from it, lets a `Twist` change both, and calls `Decide` with loaded dice. `ExpectAll` turns each
 * decision into one number, so that folds, checks, calls and raises compare alike. The rows share
 * no state.
 */
#include "tables/stud/players.h"

#include <gtest/gtest.h>

#include "support/cards.h"
#include "support/loaded_dice.h"

namespace krav::stud {
namespace {

// Below zero, so that a fold cannot be taken for a check, which puts in 0.
constexpr Money kFolds = -1;
constexpr Seat kPlayer = 4;
constexpr Seat kRival = 5;

// Seat 7 has brought it in. The rival has made any bet or raise, or else is the first to act.
struct Case {
  const char* cards;
  const char* rivalShows;
  Money toCall;
  Money putsIn;
  int raises = 0;
  int callers = 1;  // with the bettor
  int left = 7;     // in the hand
  Seat openPairSeat = kNoSeat;
  Seat looseCallerSeat = kNoSeat;
};

// What sets a group of cases apart from the usual table.
using Twist = std::function<void(Table&, Showing&)>;

// Whatever the caller had in `showing` is replaced, so settings must come through `twist`.
// Afterwards it holds what `Decide` noted there, such as the completer's seat.
Decision DecisionIn(const Case& c, Showing& showing, const Twist& twist = {}) {
  const Cards cards = CardsOf(c.cards);
  Table table = {.seatCount = 7, .stakeUnit = 10, .looseCallerSeat = c.looseCallerSeat};
  table.street = static_cast<Street>(cards.size() - kDoorCard);
  table.pot = 100;
  table.raiseCount = c.raises;
  table.actionsSinceRaise = c.callers;
  table.closingSeat = kRival;
  table.lastRaiser = c.raises > 0 ? kRival : kNoSeat;
  // With 3 left, seats 1, 2, 3 and 6 are out and the bring-in in seat 7 still plays; with 2 left
  // it has folded too.
  constexpr Seat kFoldFirst[] = {1, 2, 3, 6, 7};
  for (int folded = 0; folded < table.seatCount - c.left; ++folded)
    table[kFoldFirst[folded]].out = true;

  showing = {.upCards = {{CardsOf("7C"),
                          CardsOf("5C"),
                          CardsOf("3C"),
                          {},
                          CardsOf(c.rivalShows),
                          CardsOf("3D"),
                          CardsOf("2C")}},
             .bringInSeat = 7,
             .openPairFlag = c.openPairSeat != kNoSeat,
             .openPairSeat = c.openPairSeat};
  for (int place = 0; place < std::ssize(cards); ++place) {
    if (IsDealtUp(place)) showing.upCards[kPlayer].push_back(cards[place]);
  }
  // Follows the loop because it needs the player's up cards. The other five door cards are left
  // out of it.
  showing.highBoardValue = std::max(showing.board(kPlayer).value, showing.board(kRival).value);
  // Comes last so that a twist overrides the row; nothing derived above is worked out again.
  if (twist) twist(table, showing);

  LoadedDice dice = {0.9};
  return Decide({table, kPlayer, cards, c.toCall}, showing, dice);
}

void ExpectAll(const std::vector<Case>& cases, const Twist& twist = {}) {
  for (const Case& c : cases) {
    Showing showing;
    const Decision decision = DecisionIn(c, showing, twist);
    Money putIn = decision.action == Action::Fold ? kFolds : c.toCall;
    if (decision.action == Action::Bet || decision.action == Action::Raise) {
      // Without a named amount, a raise is the call and one bet more, 10 up to four cards and 20
      // from five: with 20 to call on five cards, 40. Completing a bring-in of 3 to 10 has to be
      // named, since 3 + 10 would give 13.
      putIn = decision.putIn.value_or(c.toCall + (CardsOf(c.cards).size() > 4 ? 20 : 10));
    }
    EXPECT_EQ(putIn, c.putsIn) << c.cards << " against " << c.rivalShows << ", " << c.toCall;
  }
}

// The columns: cards, the rival's, to call, put in, raises, callers, seats left, open pair, loose.

TEST(StudPlayers, AnswerTheBringIn) {
  // Neighbouring rows often differ in one column, which is then what decides: eights with an ace
  // complete against one caller and fold against three.
  ExpectAll({
      {"JS JH 4D", "KD", 3, 10},
      {"JS JH 4D", "KD", 10, 20},     // a full bring-in is raised
      {"7S 7H 5D", "6D", 3, kFolds},  // three of its outs are showing
      {"7S 7H 4D", "6D", 3, 10},
      {"8S AH 8D", "KD", 3, 10},
      {"8S 8H AD", "AC", 3, 10},
      {"8S 8H AD", "AC", 3, kFolds, 0, 3},
      {"8S 8H 4D", "KD", 3, kFolds},
      {"8S 8H 4D", "KD", 3, 3, 0, 1, 7, kNoSeat, kPlayer},
      {"2S 9S 4S", "KD", 3, 3},
      {"TS 8H JD", "KD", 3, 3},
      {"2S 8H KD", "9D", 3, kFolds},
      {"2S 8H KD", "9D", 3, 10, 0, 1, 2},  // steals with the high door
      {"2S 8H KD", "9D", 3, 10, 0, 1, 3},
      {"2S 8H KD", "9D", 3, kFolds, 0, 1, 4},
      {"2S 8H KD", "9D", 3, kFolds, 0, 2, 2},
      {"TS TH 4D", "KD", 3, 10},
      {"9S 9H 4D", "KD", 3, kFolds},
      {"TS QH JD", "KD", 3, 10},
      {"TS QH JD", "KD", 3, 3, 0, 3},
  });
  // Just after the bring-in, high cards complete with a high door.
  ExpectAll({{"JS 4H AD", "KD", 3, 10}, {"TS 4H AD", "KD", 3, kFolds}},
            [](Table&, Showing& showing) {
              // Brings the deuce in from seat 3, right before the player, and gives seat 7 the
              // trey in exchange.
              std::swap(showing.upCards[3], showing.upCards[7]);
              showing.bringInSeat = 3;
            });
}

TEST(StudPlayers, WhoCompletesOnHighCardsIsRemembered) {
  Showing showing;
  EXPECT_EQ(DecisionIn({"TS AH JD", "KD", 3}, showing).putIn, 10);
  EXPECT_EQ(showing.completerSeat, kPlayer);

  // The seat is set again by the twist, since `DecisionIn` starts each row with a new `Showing`.
  const std::vector<Case> stays = {{"TS AH JD", "KD", 20, 20, 2}, {"TS AH JD 3S", "KD 6S", 10, 10}};
  ExpectAll(stays, [](Table&, Showing& showing) { showing.completerSeat = kPlayer; });
}

TEST(StudPlayers, TheLooseRaiserNeedsLess) {
  // The eights here raise 10 to 20, where the same row folds in FaceARaiseOnThirdStreet. Sixes are
  // still too little.
  const std::vector<Case> cases = {
      {"2S 8H KS", "KD", 3, 10},
      {"8S 8H 4D", "KD", 10, 20, 1},
      {"6S 6H 4D", "KD", 10, kFolds, 1},
  };
  ExpectAll(cases, [](Table& table, Showing&) { table.looseRaiserSeat = kPlayer; });
}

TEST(StudPlayers, DefendAgainstALateRaise) {
  const std::vector<Case> besideTheRaiser = {
      {"7S 7H 4D", "KD", 7, 17, 1, 1, 2},
      {"6S 6H 4D", "KD", 7, 7, 1, 1, 2},
      {"AS QH 4D", "KD", 7, 7, 1, 1, 2},
      {"AS JH 4D", "KD", 7, kFolds, 1, 1, 2},
  };
  // The 2 left in these rows has folded the bring-in as well; this puts it back, so three seats
  // play.
  ExpectAll(besideTheRaiser, [](Table& table, Showing&) { table[7].out = false; });

  const std::vector<Case> asTheBringIn = {{"6S 6H 2D", "KD", 7, 7, 1, 1, 2},
                                          {"6S 6H 2D", "KD", 7, kFolds, 1}};
  // The player becomes the bring-in and seat 1 takes over the rival's part. Its cards, its place
  // in the hand and the raise must all move together: with 2 left, seat 1 had folded and could not
  // have raised.
  ExpectAll(asTheBringIn, [](Table& table, Showing& showing) {
    showing.bringInSeat = showing.unraisedBringInSeat = kPlayer;
    std::swap(showing.upCards[kRival], showing.upCards[1]);
    std::swap(table[kRival], table[1]);
    table.closingSeat = table.lastRaiser = 1;
  });
}

// The second number is the whole amount put in, so 10 to call and 20 in is a raise. Kings raise
// once and only call the second raise.
TEST(StudPlayers, FaceARaiseOnThirdStreet) {
  ExpectAll({
      {"9S 9H 9D", "KD", 10, 10, 1},  // trips wait for a second raise
      {"9S 9H 9D", "KD", 20, 30, 2},
      {"KS KH 4D", "KD", 10, 20, 1},
      {"KS KH 4D", "KD", 20, 20, 2},
      {"8S 9S JS", "KD", 10, 20, 1},
      {"8S 9S QS", "KD", 20, 20, 2},
      {"2S 9S JS", "KD", 10, kFolds, 1},
      {"2S 9S JS", "KD", 10, 10, 1, 2},
      {"AS JH TD", "9D", 10, 20, 1},
      {"AS JH TD", "9D", 10, 20, 1, 3},
      {"AS JH TD", "9D", 10, kFolds, 1, 4},
      {"8S 8H AD", "KD", 10, 10, 1},
      {"8S 8H 4D", "KD", 10, kFolds, 1},
  });
}

// An open pair of the player's own bets 20 here, though a bet without a named amount counts as 10
// on four cards.
TEST(StudPlayers, PlayFourthStreet) {
  ExpectAll({
      {"2S 4H 9D 9C", "KD 6S", 0, 20, 0, 0, 7, kPlayer},
      {"AS AH 9D 4C", "KD KS", 10, kFolds, 0, 1, 7, kRival},
      {"4S 4H 9D JC", "KD 6S", 0, 0},
      {"5S 5H 9D JC", "KD 6S", 0, 10},
      {"4S 2H 3D 4C", "KD 6S", 0, 10},  // a new pair
      {"4S 4H 9D JC", "KD 6S", 10, 10},
      {"4S JH 4D JC", "KD 6S", 10, 20},
      {"4S JH 4D JC", "KD 6S", 30, 30, 2},
      {"4S 8S JS KC", "KD 6S", 10, 10},
      {"4S 8S JS QC", "KD 6S", 10, kFolds},
      {"4S 8S JS QS", "KD 6S", 10, 10},
      {"4S 8S JS QS", "KD 6S", 10, 20, 0, 3},
  });
}

TEST(StudPlayers, HeadsUpOnFourthStreetTheyPushTheBringInAndCheckToTheRaiser) {
  ExpectAll({{"4S 8H JD QC", "2D 6S", 0, 10, 0, 0, 2}},
            [](Table&, Showing& showing) { showing.unraisedBringInSeat = kRival; });
  // The raise belongs to an earlier street: the rows have no raises on this one, which would leave
  // the last raiser unset.
  ExpectAll({{"JS JH 4D QC", "KD 6S", 0, 0, 0, 0, 2}, {"4S 8S JS QS", "KD 6S", 0, 10, 0, 0, 2}},
            [](Table& table, Showing&) { table.lastRaiser = kRival; });
}

TEST(StudPlayers, PlayFifthAndSixthStreet) {
  ExpectAll({
      {"JS JH 4D 8C 2S", "KD 6S 9H", 0, 20},
      {"JS JH 4D 8C 2S", "KD 6S KH", 0, 0},
      {"JS 9S 4S 8S 2S 3H", "KD 6S 9H 2D", 0, 0, 0, 0, 2},  // slow play
      {"JS 9H 4S 8D 2S 3H", "KD 6S 9C 2D", 0, 20, 0, 0, 2},
      {"JS 9H 4S 8D 2S 3H", "KD 6D 9C 2D", 0, 0, 0, 0, 2},
      {"JS JH 4D 4C 2S", "KD 6S 9H", 20, 40},
      {"JS JH 4D 4C 2S", "KD 6S KH", 20, kFolds, 0, 1, 7, kRival},
      {"9S 9H 4D 8C 2S", "KD 6S 3H", 0, 20},
      {"8S 8H 4D 9C 2S", "KD 6S 3H", 0, 0},
      {"9S 8S 4S 2S JH", "KD 6C 9H", 20, 20, 0, 2},
      {"9S 8S 4S 2S JH", "KD 6C 9H", 20, kFolds, 0, 3},
      {"JS JH 4D 8C 2S", "KD 6S 9H", 20, 20, 2},
      {"JS JH 4D 8C 2S", "KD 6S 9H", 20, kFolds, 3},
      {"4S 4H QD 8C 2S", "KD 6S 9H", 20, 20},
      {"4S 4H JD 8C 2S", "KD 6S 9H", 20, kFolds},
      {"AS AH JD 8C 2S 3H", "KD 6D 9D 2D", 20, kFolds},
      {"AS AH JD 8C 2S 3H", "KD 6S 9H 6D", 20, kFolds},
  });
}

// With 20 to call, three queens raise to 40 with four seats left but only call with three.
TEST(StudPlayers, PlaySeventhStreet) {
  ExpectAll({
      {"QS QH 4D 4C 2S 8H 9D", "KD 6S 9H 2D", 0, 20},
      {"JS JH 4D 4C 2S 8H 9D", "KD 6S 9H 2D", 0, 0},
      {"QS QH 4D 4C 2S 8H 9D", "KD 6D 7D 2D", 0, 0, 0, 0, 2},
      {"QS QH QD 4C 2S 8H 9D", "KD 6S 9H 2D", 20, 40},
      {"QS QH QD 4C 2S 8H 9D", "KD 6S 9H 2D", 20, 40, 0, 1, 4},
      {"QS QH QD 4C 2S 8H 9D", "KD 6S 9H 2D", 20, 20, 0, 1, 3},
      {"QS QH QD 4C 2S 8H 9D", "KD 6S 9H 2D", 40, 40, 2},
      {"QS QH 3S 4C 2S 8H 9D", "KD 6S 9H 2D", 20, 20},
      {"QS QH 3S 4C 2S 8H 9D", "KD 6S 9H 2D", 40, kFolds, 1},
  });
  Showing showing;
  EXPECT_EQ(DecisionIn({"QS QH 3S 4C 2S 8H 9D", "KD KS 9H 2D", 20}, showing).remark,
            " Beat showing ");
}

}  // namespace
}  // namespace krav::stud
