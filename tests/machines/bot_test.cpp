/*
 * Plays many random visits to both coin machines and checks after every move that no money appears
 * or vanishes. Each visit keeps its own account from the stakes and pays seen on the screen, and
 * compares it with the bankroll and the meters. When the player has left, the saved result must
 * tell the same story. The random choices come from a fixed seed, so a failing visit can be
 * repeated.
 */
#include "at_a_machine.h"
#include "attractions/slot/layout.h"
#include "attractions/video/layout.h"

namespace krav {
namespace {

constexpr int kVisits = 40;
constexpr int kMovesInVisit = 150;

class Bot : public AtAMachine {
 protected:
  // Presses anything, with a liking for the row of buttons.
  void MakeAMove() {
    const std::string keys[] = {"key enter", "type s", "type o",
                                "type P",    "type 5", "rclick 470 260"};
    const std::string waysOut[] = {"key esc", "type c", "click 170 260"};
    // One move in a hundred tries a way out, 24 use a key or a right click, 15 click anywhere on
    // the screen, 15 click in a band above the buttons, and the other 45 click along the button
    // row.
    const int whim = chance_.Below(100);
    if (whim < 1) return Do(chance_.Pick(waysOut));
    if (whim < 25) return Do(chance_.Pick(keys));
    if (whim < 40) return Click({chance_.Below(640), chance_.Below(350)});
    if (whim < 55) return Click({chance_.RandomInt(75, 290), chance_.RandomInt(210, 236)});
    Click({chance_.RandomInt(222, 520), 260});
  }

  // Of the last move, in coins: what the machine said it paid, less the bet that it played.
  int Winnings(int betBefore) const {
    // The bet meter can change within a single move, so the stake is taken from the bet that stood
    // when the reels stopped or the cards were dealt. With 3 coins bet and 1,000 paid, the move is
    // worth 997.
    int bet = betBefore;
    int staked = 0;
    int paid = 0;
    for (const Happening& it : game->happenings()) {
      const bool isText = it.kind == Happening::Kind::Text;
      if (isText && style->betMeter.window.contains(it.at)) bet = NumberIn(it.name);
      if (it.name == "slstop3" || it.name.starts_with("HOLD OR DRAW")) staked = bet;
      if (it.name.starts_with("Winner:") ||
          (it.at.y == 236 && it.name.find("COIN") != it.name.npos)) {
        paid = NumberIn(it.name);
      }
    }
    return paid - staked;
  }

  void Visit(const std::string& program, const CabinetStyle& cabinet) {
    const int coin = chance_.Pick(std::array{1, 5, 25});
    // There is always enough for one coin, and often a remainder that is not a whole number of
    // coins.
    const int cash = coin + chance_.Below(coin * chance_.Pick(std::array{4, 30, 300}));
    const std::uint64_t seed = chance_.Below(1'000'000);
    SitDown(cabinet,
            {.start = program, .bankroll = cash, .stake = coin, .machine = {.seed = seed}});

    Money worth = cash;
    bool inHand = false;
    for (int move = 0; !hasLeft(); ++move) {
      const int betBefore = coinsBet;
      // After kMovesInVisit random moves the bot works steadily towards the exit, so that the
      // visit comes to an end.
      move < kMovesInVisit ? MakeAMove() : HeadForTheDoor(move);
      worth += coin * Winnings(betBefore);
      // The meter goes on showing the bet until the hand is over.
      inHand = (inHand || game->saw("HOLD OR DRAW")) && coinsBet > 0;
      // Coins bet still belong to the player until the hand is dealt; from then on Winnings has
      // taken them off as the stake, and counting them here would count them twice. At $5 a coin,
      // 18 credits and 2 coins bet are worth $100, and $90 once the hand is dealt.
      ASSERT_EQ(bankroll() + coin * (credits + (inHand ? 0 : coinsBet)), worth);
      ASSERT_GE(std::min<Money>({bankroll(), credits, coinsBet}), 0);
    }
    EXPECT_EQ(bankroll(), worth);
    // A visit without play leaves no result, and an empty one then takes its place in the sums.
    const GameResult settled = result().value_or(GameResult{.gameCode = cabinet.gameCode});
    EXPECT_EQ(settled.gameCode, cabinet.gameCode);
    EXPECT_EQ(cash + settled.won(), worth);
    visitsWithPlay += result().has_value();
    // The next visit must not find this visit's result.
    DeleteWorkFile(game->services().files);
  }

  void VisitOften(const std::string& program, const CabinetStyle& cabinet) {
    for (int visit = 0; visit < kVisits && !HasFailure(); ++visit) Visit(program, cabinet);
    // The balance proves little if the bot hardly plays, so more than half of the visits must have
    // left a result.
    EXPECT_GT(visitsWithPlay, kVisits / 2);
  }

  int visitsWithPlay = 0;

 private:
  void HeadForTheDoor(int move) {
    const std::string steps[] = {"click 240 205", "key esc", "type c"};
    Do(steps[move % std::size(steps)]);
  }

  Chance chance_{1};
};

TEST_F(Bot, FindsNoMoneyMadeOrLostAtVideoPokerButByStakesAndPays) {
  VisitOften("video", video::kCabinet);
}

TEST_F(Bot, FindsNoMoneyMadeOrLostAtTheSlotMachineButByStakesAndPays) {
  VisitOften("slot", slot::kCabinet);
}

}  // namespace
}  // namespace krav
