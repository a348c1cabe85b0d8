// Single hands at a limit table, with opponents who do as they are told.
#include <gmock/gmock.h>

#include <map>
#include <numeric>

#include "support/cards.h"
#include "support/workbench.h"
#include "tables/engine/no_limit/no_limit_betting.h"
#include "tables/engine/ring_flop_game.h"

namespace krav {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;
using testing::Not;

// The buttons of the menu bar. They also serve for any click that the game waits for.
constexpr const char* kFoldOrCheck = "click 260 230";
constexpr const char* kCallOrBet = "click 325 230";
constexpr const char* kRaise = "click 380 230";

// Aces, kings and queens for the first three seats, and a board that helps nobody.
constexpr std::string_view kNoTies =
    "AS AH KS KH QS QH 2C 3C 4C 5C 6C 7C 8C 9C TC JC QC KC AC 2S 7H 9D 3D JS 4D 4H";

constexpr bool kNoTips = false;

class Hand {
 public:
  // The button is on the seat before the small blind, and everybody has plenty of chips. The one
  // winner of a pot above five bets tips the dealer, unless there are no tips.
  Hand(int stake, Seat smallBlind, ComputerPlayers players,
       std::shared_ptr<const BettingStructure> betting = std::make_shared<LimitBetting>(),
       bool tips = true)
      : bench_({.stake = stake}),
        game_(bench_.services(),
              {{.tip = tips ? std::optional(TipCustom{.potAbove = 5 * stake}) : std::nullopt},
               std::move(betting),
               std::move(players)},
              {}),
        table(game_.table()) {
    for (SeatState& state : table.states) state.stack = 10'000;
    bench_.services().state.dealerName = "Sally";
    game_.StartHand();
    table.buttonSeat = (smallBlind + 7) % 9 + 1;
  }

  // `top` is the top of the deck. The human clicks the last of `clicks` for as long as it takes.
  void Play(const std::vector<std::string>& clicks, std::string_view top = "") {
    bench_.commands.assign(clicks.begin(), clicks.end());
    bench_.commands.resize(100, clicks.back());
    game_.PlayHand(StackedDeck(top));
  }

  // Then the window is closed at the next wait.
  void PlayUntilClosed(const std::vector<std::string>& clicks, std::string_view top) {
    bench_.commands.assign(clicks.begin(), clicks.end());
    EXPECT_THROW(game_.PlayHand(StackedDeck(top)), WindowClosed);
  }

  // The game is given `commands` until they run out, and then the window is closed, unless the
  // hand is over first. What the game keeps as it goes is what a kill would leave.
  void PlayCutShort(const std::vector<std::string>& commands, std::string_view top) {
    bench_.commands.assign(commands.begin(), commands.end());
    try {
      game_.PlayHand(StackedDeck(top), [this](const HandIfEnded& hand) {
        kept = hand;
        keeps.push_back(hand);
      });
    } catch (const WindowClosed&) {
      closed = true;
    }
  }

  Money takeHomeOf(Seat seat) const { return game_.IfEndedNow().stacks[seat]; }
  HandIfEnded ifEndedNow() const { return game_.IfEndedNow(); }

  // The plates and balloons, which alone have a blank or two in front.
  std::vector<std::string> said(std::string_view part = "") const {
    std::vector<std::string> texts;
    for (const Happening& happening : bench_.happenings) {
      const std::string& text = happening.name;
      if (happening.kind == Happening::Kind::Text && text.starts_with(' ') &&
          text.find_first_not_of(' ') < 3 && text.find(part) != std::string::npos) {
        texts.push_back(text);
      }
    }
    return texts;
  }

  // How often the menu bar has offered this button.
  int timesOffered(std::string_view label) const {
    return static_cast<int>(std::ranges::count_if(bench_.happenings, [&](const Happening& shown) {
      return shown.kind == Happening::Kind::Text && shown.name == label;
    }));
  }

 private:
  Workbench bench_;
  RingFlopGame game_;

 public:
  Table& table;
  std::optional<HandIfEnded> kept;
  std::vector<HandIfEnded> keeps;
  bool closed = false;
};

// The given seats do one thing before the flop and check it down. The others fold.
ComputerPlayers Only(std::vector<Seat> seats, Action preflop) {
  return [=](const Turn& turn, Chance&) -> Decision {
    if (std::ranges::count(seats, turn.seat) == 0) return Action::Fold;
    return turn.table.street == Street::Preflop ? preflop : Action::Call;
  };
}

// Each seat of the plan acts as it says, turn by turn, except that it calls until it may bet. Then
// it checks or calls. The others fold.
ComputerPlayers Plan(std::map<Seat, std::vector<Decision>> plan) {
  auto turnsTaken = std::make_shared<PerSeat<std::size_t>>();
  return [=](const Turn& turn, Chance&) -> Decision {
    const auto decisions = plan.find(turn.seat);
    if (decisions == plan.end()) return Action::Fold;
    std::size_t& taken = (*turnsTaken)[turn.seat];
    if (taken == decisions->second.size()) return Action::Call;
    const Decision decision = decisions->second[taken];
    if (decision.action == Action::Bet && turn.toCall > 0) return Action::Call;
    ++taken;
    return decision;
  };
}

// Seat 6 holds aces and beats seat 3's kings, and seat 4's queens, on a board that helps nobody.
constexpr std::string_view kAcesForSeatSix =
    "2C 3C 4C 5C KS KH QS QH 6C 7C AS AH 8C 9C TC JC 2D 3D 4D 2S 7H 9D 5D JS 6D 4H";

TEST(LimitBetting, FourRaisesCapARoundOfThreePlayers) {
  Hand hand(10, 1, Only({3, 4, 6}, Action::Raise));
  hand.Play({kFoldOrCheck});
  EXPECT_EQ(hand.said("Raise").size(), 4);
  EXPECT_THAT(hand.said("capped"), ElementsAre(" It's capped "));
}

TEST(LimitBetting, HeadsUpThereIsNoCapButAnOpponentTires) {
  Hand hand(10, 4, Only({4}, Action::Raise));
  std::vector<std::string> clicks(5, kRaise);
  clicks.emplace_back(kFoldOrCheck);
  hand.Play(clicks);
  EXPECT_EQ(hand.said("Raise").size(), 8);
  EXPECT_THAT(hand.said(), Not(Contains(" It's capped ")));
}

TEST(LimitBetting, TheOptionIsABetAndIsOfferedOnce) {
  Hand hand(10, 4, Only({6}, Action::Call));
  hand.Play({kCallOrBet, kCallOrBet, kFoldOrCheck});
  EXPECT_EQ(hand.said("Option").size(), 1);
  EXPECT_THAT(hand.said(" Bet"), ElementsAre(" Bet $1O "));
  EXPECT_EQ(hand.table.raisesAll, 0);
}

TEST(LimitBetting, AnOptionTakenAgainstAnAllInComesBack) {
  Hand hand(30, 4, Only({6}, Action::Call));
  hand.table[6].stack = 30;
  hand.Play({kCallOrBet}, kNoTies);
  EXPECT_THAT(hand.said(), IsSupersetOf({"  Option  ", " Bet $3O ", " $3O Refund "}));
}

TEST(LimitBetting, AnAllInOfLessThanHalfABetDoesNotReopenTheBetting) {
  Hand hand(10, 3, Only({3, 4}, Action::Raise));
  hand.table[4].stack = 24;
  hand.Play({kFoldOrCheck});
  EXPECT_THAT(hand.said("Raise"), ElementsAre(" Raise $1O ", " Raise $4 "));
}

// Seat 3 raises, seat 4 raises all in, seat 6 calls, and seat 3 has its say again: a call, or a
// raise that an all-in for less than a full raise does not allow. On the flop seat 6 bets and seat
// 3 calls. Seat 6 wins both pots, but none of what seat 3 did not have to put in.
TEST(ShortAllIn, ThoseWhoHaveHadTheirSayMakeUpWhatTheyLackAndNoMore) {
  const auto limit = std::make_shared<LimitBetting>();
  const auto noLimit = std::make_shared<NoLimitBetting>(25);
  const struct {
    std::shared_ptr<const BettingStructure> betting;
    int stake;
    Money allIn;  // seat 4's stack
    Action again;
    std::vector<std::string> raises;
    Money seatThree, seatSix;
  } cases[] = {
      // Less than half a bet more.
      {limit, 30, 70, Action::Call, {" Raise $3O ", " Raise $1O "}, 9'900, 10'214},
      {limit, 30, 70, Action::Raise, {" Raise $3O ", " Raise $1O "}, 9'900, 10'214},
      {limit, 30, 75, Action::Raise, {" Raise $3O ", " Raise $15 ", " Raise $3O "}, 9'865, 10'254},
      // Less than a big blind more.
      {noLimit, 100, 250, Action::Raise, {" Raise $1OO ", " Raise $5O "}, 9'650, 10'749},
      {noLimit,
       100,
       300,
       Action::Raise,
       {" Raise $1OO ", " Raise $1OO ", " Raise $1OO "},
       9'500,
       10'949},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "at " << c.stake << " against " << c.allIn);
    Hand hand(c.stake, 1,
              Plan({{3, {Action::Raise, c.again}}, {4, {Action::Raise}}, {6, {Action::Bet}}}),
              c.betting);
    hand.table[4].stack = c.allIn;
    hand.Play({kFoldOrCheck}, kAcesForSeatSix);
    EXPECT_EQ(hand.said("Raise"), c.raises);
    EXPECT_EQ(hand.table[3].stack, c.seatThree);
    EXPECT_EQ(hand.table[6].stack, c.seatSix);
    EXPECT_EQ(hand.table[4].stack, 0);
  }
}

// A blind is no say. The big blind behind a short all-in still faces a full bet and may raise: at
// limit an all-in $10 over a limp, at no limit half a big blind over it, and at the satellite's
// $300 and $600 an all-in for $750 that the small blind calls, against a big blind holding $2,700.
// The computer's big blind in seat 2 raises, and the human's in seat 5 is offered a raise.
TEST(ShortAllIn, TheBigBlindMayRaise) {
  const auto limit = std::make_shared<LimitBetting>();
  const auto noLimit = std::make_shared<NoLimitBetting>(25);
  const struct {
    std::shared_ptr<const BettingStructure> betting;
    int stake;
    Seat smallBlind, allInSeat;
    Money allIn, bigBlindsStack;
    std::map<Seat, std::vector<Decision>> plan;
    std::vector<std::string> raises;
    std::string note;  // to the human
  } cases[] = {
      {limit,
       30,
       1,
       4,
       40,
       10'000,
       {{2, {Action::Raise}}, {3, {}}, {4, {Action::Raise}}},
       {" Raise $1O ", " Raise $3O "}},
      {noLimit,
       100,
       1,
       4,
       150,
       10'000,
       {{2, {Action::Raise}}, {3, {}}, {4, {Action::Raise}}},
       {" Raise $5O ", " Raise $1OO "}},
      {limit,
       30,
       4,
       4,
       40,
       10'000,
       {{3, {}}, {4, {Action::Raise}}},
       {" Raise $1O "},
       "($3O to you.)"},
      {noLimit,
       100,
       4,
       4,
       150,
       10'000,
       {{3, {}}, {4, {Action::Raise}}},
       {" Raise $5O "},
       "($1OO to you.)"},
      {noLimit,
       600,
       4,
       2,
       750,
       2'700,
       {{2, {Action::Raise}}, {4, {}}},
       {" Raise $15O "},
       "($6OO to you.)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << "at " << c.stake << " with the small blind in " << c.smallBlind);
    Hand hand(c.stake, c.smallBlind, Plan(c.plan), c.betting);
    hand.table[c.allInSeat].stack = c.allIn;
    hand.table[c.smallBlind + 1].stack = c.bigBlindsStack;
    hand.Play({kFoldOrCheck}, kNoTies);
    EXPECT_EQ(hand.said("Raise"), c.raises);
    EXPECT_THAT(hand.said(), Not(Contains(" It's capped ")));
    if (!c.note.empty()) {
      EXPECT_EQ(hand.timesOffered(c.note), 1);
      EXPECT_EQ(hand.timesOffered("Raise"), 1);
    }
  }
}

TEST(ShortAllIn, TheHumanIsNotOfferedARaiseAgain) {
  Hand hand(30, 1, Plan({{6, {Action::Raise}}, {7, {}}}));
  hand.table[6].stack = 70;
  hand.Play({kFoldOrCheck, kRaise, kCallOrBet, kFoldOrCheck}, kAcesForSeatSix);
  EXPECT_THAT(hand.said("Raise"), ElementsAre(" Raise $3O ", " Raise $1O "));
  EXPECT_EQ(hand.timesOffered("Raise"), 1);
  EXPECT_EQ(hand.table[kHumanSeat].stack, 10'000 - 70);
}

// Bets of any size may come from the computer players. Seat 3 bets $25 on the flop, seat 4 calls it
// all in for $28, and seat 6 calls a full bet: seat 3 must still match that.
TEST(ShortAllIn, ACallOfMoreThanTheBetIsAnswered) {
  Hand hand(30, 1, Plan({{3, {Action::Call, Decision::PutIn(25)}}, {4, {}}, {6, {}}}));
  hand.table[4].stack = 58;
  hand.Play({kFoldOrCheck}, kAcesForSeatSix);
  EXPECT_THAT(hand.said(" Call"), ElementsAre(" Call $3O ", " Call $3O ", " Call $3O ",
                                              " Call $28 ", " Call $3O ", " Call $5 "));
  EXPECT_EQ(hand.table[3].stack, 10'000 - 60);
}

// Seat 3 bets its last $20 on the flop and seat 4 calls a full bet. Seat 6, who answers that call,
// still faces seat 3's bet, and the round ends once the call is answered.
TEST(ShortAllIn, ACallOfAFullBetMakesNoBettor) {
  std::vector<Seat> bettors;  // as seat 6 sees them on the flop
  const ComputerPlayers plan = Plan({{3, {Action::Call, Action::Bet}}, {4, {}}, {6, {}}});
  Hand hand(30, 1, [&](const Turn& turn, Chance& chance) {
    if (turn.seat == 6 && turn.table.street == Street::Flop) {
      bettors.push_back(turn.table.closingSeat);
    }
    return plan(turn, chance);
  });
  hand.table[3].stack = 50;
  hand.Play({kFoldOrCheck}, kAcesForSeatSix);
  EXPECT_THAT(bettors, ElementsAre(3));
  EXPECT_EQ(hand.table[4].stack, 10'000 - 60);
}

TEST(LimitBetting, AShortAllInBetCostsAFullBetUnlessTwoAreLeftOrTheSeatHasBet) {
  Table table = {.stakeUnit = 10};
  table.street = Street::Turn;
  table[1].roundBet = 3;
  for (Seat seat = 4; seat <= kMaxSeats; ++seat) table[seat].out = true;
  EXPECT_EQ(LimitBetting().AmountToCall(table, 3), 20);
  table[3] = {.roundBet = 2, .hadItsSay = true};
  EXPECT_EQ(LimitBetting().AmountToCall(table, 3), 1);
  table[3] = {};
  table[2].out = true;
  EXPECT_EQ(LimitBetting().AmountToCall(table, 3), 3);
}

TEST(LimitBetting, AShortBigBlindLeavesTheSmallBlindNothingToCall) {
  Hand hand(10, 4, Only({}, Action::Fold));
  hand.table[5].stack = 3;
  hand.Play({kFoldOrCheck}, "2C 3C 4C 5C 6C 7C 2S 7H AS AH");
  EXPECT_THAT(hand.said(), IsSupersetOf({" $3 and all in ", " $2 Refund ", " Wins $6 "}));
}

// The human's aces beat the small pairs of the blinds. A close while the dealer waits to push the
// pot over leaves it the human's, less the dealer's dollar from a pot above five bets; a close
// before the river has decided nothing.
TEST(Showdown, AClosedWindowLeavesAPotThatTheCardsHaveDecidedToItsWinner) {
  constexpr std::string_view kAcesForTheHuman =
      "2C 3D 4C 5D KS KH QS QH AS AH 6C 7D 8C 9D TC JD 2H 3S 5H 2S 7C 9H 6H JS 8S 4D";
  const struct {
    bool betsTheFlop;
    int checks;
    bool decided;
    Money tip;
  } cases[] = {{false, 3, true, 0}, {false, 2, false, 0}, {true, 2, true, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.betsTheFlop << " " << c.checks);
    Hand hand(10, 1, Only({1, 2}, Action::Call));
    std::vector<std::string> clicks = {kCallOrBet, kCallOrBet};
    if (c.betsTheFlop) clicks.emplace_back(kCallOrBet);
    clicks.resize(clicks.size() + c.checks, kFoldOrCheck);
    hand.PlayUntilClosed(clicks, kAcesForTheHuman);
    const Money stack = hand.table[kHumanSeat].stack;
    const Money spent = c.betsTheFlop ? 20 : 10;
    ASSERT_EQ(stack, 10'000 - spent);
    ASSERT_GT(hand.table.pot, 0);
    EXPECT_EQ(hand.takeHomeOf(kHumanSeat), c.decided ? stack + hand.table.pot - c.tip : stack);
    EXPECT_EQ(hand.takeHomeOf(1), 10'000 - spent);
  }
}

// Three hands tie for $31. The odd dollar goes to the first of them after the button, or to the
// house at a table with no button to say whose it is; a closed window pays it the same way.
TEST(Showdown, TheOddChipOfASplitGoesWhereTheTableSendsIt) {
  for (const bool houseKeepsOddChips : {false, true}) {
    SCOPED_TRACE(houseKeepsOddChips);
    Table table{.buttonSeat = 3};
    table.pot = 31;
    for (const Seat seat : table.seats()) table[seat].out = true;
    for (const Seat seat : {2, 4, 6}) table[seat] = {.stack = 100, .potCap = 31};
    const PerSeat<Money> stacks = StacksAfterShowdown(
        table, {}, {.smallestChip = 1, .houseKeepsOddChips = houseKeepsOddChips});
    EXPECT_EQ(stacks[4], houseKeepsOddChips ? 110 : 111);
    EXPECT_EQ(stacks[6], 110);
    EXPECT_EQ(stacks[2], 110);
  }
}

TEST(LimitBetting, RakeAndTip) {
  const struct {
    int stake;
    int handsPlayed;
    std::vector<Seat> raisers;
    Money taken;
  } cases[] = {
      {10, 1, {}, 0},  // the blinds alone
      {10, 1, {3}, 2},  {30, 1, {3}, 0},   {30, 0, {}, 0},
      {30, 20, {}, 25}, {100, 40, {}, 35}, {30, 1, {3, 4}, 1},  // the tip for a big pot
  };
  for (const auto& c : cases) {
    Hand hand(c.stake, 1, Only(c.raisers, Action::Raise));
    hand.table.handsPlayed = c.handsPlayed;
    hand.Play({kFoldOrCheck}, kNoTies);
    Money left = 0;
    for (const SeatState& state : hand.table.states) left += state.stack;
    EXPECT_EQ(90'000 - left, c.taken) << c.stake << " after " << c.handsPlayed;
  }
}

TEST(Table, TheHumanIsLooseWithAQuarterMoreThanAFairShareOfRaises) {
  EXPECT_FALSE((Table{.handsPlayed = 6, .raisesAll = 36, .raisesHuman = 5}.humanRaisesOften(9)));
  EXPECT_TRUE((Table{.handsPlayed = 6, .raisesAll = 35, .raisesHuman = 5}.humanRaisesOften(9)));
  EXPECT_FALSE((Table{.handsPlayed = 5, .raisesAll = 5, .raisesHuman = 5}.humanRaisesOften(9)));
}

TEST(Showdown, TheSidePotIsSettledFirstAndItsLoserMucks) {
  Hand hand(100, 1, Only({1, 2, 3}, Action::Raise));
  hand.table[1].stack = 100;
  hand.table[2].stack = hand.table[3].stack = 300;
  hand.Play({kFoldOrCheck}, kNoTies);
  std::vector<std::string> said = hand.said();
  said.erase(said.begin(), std::ranges::find(said, " Side pot "));
  EXPECT_THAT(said, ElementsAre(" Side pot ", " Pair K's ", " Pair Q's ", " Wins $4OO ",
                                " Pair A's ", " Pair K's ", " Wins $3OO "));
}

TEST(Showdown, OddChipsGoToTheFirstWinnersAfterTheButton) {
  const Table table = {.buttonSeat = 4};
  const Split dollars = SplitPot(table, 20, {2, 4, 7}, 1);
  EXPECT_EQ(dollars.share, 6);
  EXPECT_THAT(dollars.oddChips, ElementsAre(Payment{7, 1}, Payment{2, 1}));

  const Split tooSmall = SplitPot(table, 2, {2, 4, 7}, 1);
  EXPECT_EQ(tooSmall.share, 0);
  EXPECT_EQ(tooSmall.oddChips, dollars.oddChips);
}

// Aces for the human in seat 5, nothing much for anybody else, and a board that helps nobody.
constexpr std::string_view kAcesForTheHumanOnly =
    "2C 7D 3C 8D 4H 9S 5S TD AS AH 3S 4D 5C 7C 3D 5H 4S 7H QC KH 9D 6C QD 2S QS JD";

// The human goes all in, or has nothing left to decide, and the window is closed at a wait or while
// the others act: a kill at that moment leaves what the close does, and every chip is somebody's.
struct AllIn {
  std::string_view name;
  Seat smallBlind;
  Money humansStack;
  std::map<Seat, std::vector<Decision>> plan;
  // At each wait, for the whole hand.
  std::vector<std::string> clicks;
  // Once the last of the human's chips for this hand are in. Until then the human can decide.
  Money stackOnceIn = 0;
};

const AllIn kAllIns[] = {
    {.name = "on the big blind",
     .smallBlind = 4,
     .humansStack = 20,
     .plan = {{1, {Action::Call}}, {2, {Action::Call}}},
     .clicks = {kCallOrBet, kCallOrBet, kCallOrBet}},
    {.name = "by a call before the flop",
     .smallBlind = 1,
     .humansStack = 45,
     .plan = {{3, {Action::Raise}}, {6, {Action::Raise}}},
     .clicks = {kCallOrBet, kCallOrBet, kCallOrBet, kCallOrBet}},
    {.name = "by a raise before the flop",
     .smallBlind = 1,
     .humansStack = 60,
     .plan = {{3, {Action::Call}}, {8, {Action::Call}}},
     .clicks = {kCallOrBet, kRaise, kCallOrBet, kCallOrBet, kCallOrBet}},
    {.name = "by a bet on the flop",
     .smallBlind = 1,
     .humansStack = 60,
     .plan = {{3, {Action::Call}}, {8, {Action::Call}}},
     .clicks = {kCallOrBet, kCallOrBet, kCallOrBet, kCallOrBet, kCallOrBet}},
    {.name = "with chips, once the river has been bet",
     .smallBlind = 1,
     .humansStack = 1'000,
     .plan = {{3, {Action::Call, Action::Bet, Action::Bet, Action::Bet}}},
     .clicks = {kCallOrBet, kCallOrBet, kCallOrBet, kCallOrBet, kCallOrBet, kCallOrBet},
     .stackOnceIn = 820},
};

Money Chips(const PerSeat<Money>& stacks) {
  return std::accumulate(stacks.begin(), stacks.end(), Money{0});
}

// At $30-$60, where nothing is raked, and with no tip.
std::unique_ptr<Hand> HandWith(const AllIn& allIn) {
  auto hand = std::make_unique<Hand>(30, allIn.smallBlind, Plan(allIn.plan),
                                     std::make_shared<LimitBetting>(), kNoTips);
  hand->table[kHumanSeat].stack = allIn.humansStack;
  return hand;
}

TEST(CutShort, AllInTheCardsDecideAndAKillLeavesWhatACloseDoes) {
  for (const AllIn& allIn : kAllIns) {
    SCOPED_TRACE(allIn.name);
    const std::unique_ptr<Hand> played = HandWith(allIn);
    const Money chips = Chips(played->ifEndedNow().stacks);
    played->Play(allIn.clicks, kAcesForTheHumanOnly);
    const Money won = played->table[kHumanSeat].stack;
    ASSERT_GT(won, allIn.humansStack) << "the aces win";

    for (std::size_t clicks = 0; clicks <= allIn.clicks.size(); ++clicks) {
      for (const int ticks : {0, 4, 9, 15, 22, 30, 45, 70}) {
        SCOPED_TRACE(testing::Message() << clicks << " clicks, then " << ticks << " ticks");
        const std::unique_ptr<Hand> cut = HandWith(allIn);
        Hand& hand = *cut;
        std::vector<std::string> commands(allIn.clicks.begin(), allIn.clicks.begin() + clicks);
        commands.insert(commands.end() - (clicks > 0 ? 1 : 0),
                        "after " + std::to_string(ticks) + " close");
        hand.PlayCutShort(commands, kAcesForTheHumanOnly);
        if (!hand.closed) continue;

        const HandIfEnded ended = hand.ifEndedNow();
        ASSERT_TRUE(hand.kept);
        EXPECT_EQ(Chips(ended.stacks), chips);
        const Money stack = hand.table[kHumanSeat].stack;
        if (hand.table.pot == 0) {
          EXPECT_EQ(ended.stacks, hand.kept->stacks);
        } else if (stack > allIn.stackOnceIn) {
          // Which the others' bets since then change for them alone.
          EXPECT_EQ(hand.kept->stacks[kHumanSeat], ended.stacks[kHumanSeat]);
          EXPECT_TRUE(ended.table[kHumanSeat].out);
          EXPECT_EQ(ended.stacks[kHumanSeat], stack) << "folded";
        } else {
          EXPECT_EQ(hand.kept->stacks, ended.stacks);
          EXPECT_GT(ended.stacks[kHumanSeat], stack) << "the aces win what the human has reached";
          EXPECT_LE(ended.stacks[kHumanSeat], won);
        }
      }
    }
  }
}

// All in on the big blind and called by the small blind. Before the call, and after it, the human's
// aces win what is left of the pot once the house has taken what the play would take, whether or
// not the dealer has taken it yet: at $5-$10 nothing from the blinds alone ($13), $2 from $16; at
// $15-$30, when a new dealer comes, $25 from $35 and from $40.
TEST(CutShort, AHandLeftToTheCardsIsRakedAsThePlayWouldRakeIt) {
  const struct {
    int stake;
    int handsPlayed;
    Money humansStack;
    Money beforeTheCall;
    Money afterTheCall;
    Money rake;
    Money rakeOfTheBlinds;
  } cases[] = {{10, 0, 8, 13, 14, 2, 0}, {30, 20, 20, 10, 15, 25, 25}};
  for (const auto& c : cases) {
    for (int ticks = 0; ticks <= 400; ticks += 4) {
      SCOPED_TRACE(testing::Message() << "$" << c.stake << ", closed after " << ticks << " ticks");
      Hand hand(c.stake, 4, Only({4}, Action::Call), std::make_shared<LimitBetting>(), kNoTips);
      hand.table.handsPlayed = c.handsPlayed;
      hand.table[kHumanSeat].stack = c.humansStack;
      const Money chips = Chips(hand.ifEndedNow().stacks);
      hand.PlayCutShort({"after " + std::to_string(ticks) + " close", kCallOrBet},
                        kAcesForTheHumanOnly);
      const PerSeat<Money> stacks = hand.ifEndedNow().stacks;
      if (stacks[kHumanSeat] == c.beforeTheCall) {
        EXPECT_EQ(Chips(stacks), chips - c.rakeOfTheBlinds);
      } else {
        EXPECT_EQ(stacks[kHumanSeat], c.afterTheCall);
        EXPECT_EQ(Chips(stacks), chips - c.rake);
      }
      EXPECT_EQ(hand.kept->stacks, stacks);
    }
  }
}

// The human raises a short all-in bet on the river, which nobody can answer, so the raise makes the
// last bet of the hand. Whatever the game keeps once its chips are in counts it as a raise.
TEST(CutShort, ARaiseThatMakesTheLastBetIsCountedWithItsChips) {
  Hand hand(30, 1, Plan({{3, {Action::Call, Action::Call, Action::Call, Action::Bet}}}));
  hand.table[3].stack = 70;
  hand.PlayCutShort(
      {kCallOrBet, kCallOrBet, kFoldOrCheck, kFoldOrCheck, kRaise, kCallOrBet, kCallOrBet},
      kAcesForTheHumanOnly);
  ASSERT_EQ(hand.table.raisesHuman, 1) << "the human raised";
  int counted = 0;
  for (const HandIfEnded& kept : hand.keeps) {
    if (kept.table[kHumanSeat].stack >= 10'000 - 30) continue;
    EXPECT_EQ(kept.table.raisesHuman, 1);
    ++counted;
  }
  EXPECT_GT(counted, 0);
}

}  // namespace
}  // namespace krav
