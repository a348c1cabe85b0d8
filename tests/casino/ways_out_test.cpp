/*
 * Ends casino visits by menu, closed window, check-out, an empty purse, a fortune or a bad file,
 * and checks what is left on disk. The fixture first writes a saved trip with $300, and Start then
 * opens a visit with another sum, so the saved bankroll shows whether that visit's money was
 * written. Visits within one test share a sandbox, so each finds the files that the one before it
 * left.
 */
#include "casino/hotel_fixture.h"

namespace krav::casino {
namespace {

using namespace hotspot;

// A trip that was last saved with $300.
class WaysOut : public Hotel {
 protected:
  WaysOut() {
    SetTrip(1415);
    SetTripHours("2");
    sandbox.Write("player1.br", BankrollBytes(300));
  }

  // The list must match as a whole, so a name missing from `files` means that the file must be
  // gone.
  void ExpectEndWith(std::string_view files, std::int32_t savedBankroll) {
    ASSERT_FALSE(game->running());
    EXPECT_EQ(game->status(), 0);
    EXPECT_EQ(TripFiles(sandbox), files);
    EXPECT_EQ(sandbox.Read("player1.br"), BankrollBytes(savedBankroll));
  }
};

TEST_F(WaysOut, CallingItADaySavesTheTrip) {
  Start(4'000);
  game->Press("esc");
  trip->Choose("Keep playing");
  game->RightClick({});
  trip->Choose("Call it a day");
  ExpectEndWith("gam tim br ltr", 4'000);
}

TEST_F(WaysOut, ClosingTheWindowInAMenuDoesTheSame) {
  Start(4'000);
  trip->Use(kSlots);
  game->Close();
  ExpectEndWith("gam tim br ltr", 4'000);
}

TEST_F(WaysOut, CheckingOutFliesHomeWithTheMoney) {
  Start(4'000);
  trip->Use(kCheckOut);
  trip->Choose("Stay");
  EXPECT_EQ(TripFiles(sandbox), "gam tim br");
  trip->Use(kCheckOut);
  trip->Choose("Go home");
  EXPECT_TRUE(game->drew("plane_e"));
  ExpectEndWith("br ltr", 4'000);
}

TEST_F(WaysOut, CheckingOutWithoutATicketSavesNothing) {
  RegisterWoman(sandbox);
  SetTrip(1415, true);
  Start(4'000);
  trip->Use(kCheckOut);
  trip->Choose("Go home");
  EXPECT_TRUE(game->drew("casino", 5));
  // The $300 is what the fixture wrote: the $4,000 of this visit never reached the disk.
  ExpectEndWith("br", 300);
}

TEST_F(WaysOut, BrokeOnlyWithNothingLeftToSell) {
  SetTrip(1415, true);
  Start(0);
  // The watch can still be sold here, so the test closes this visit itself. After the pawning, the
  // same $0 must end the next one without any input.
  game->Close();
  PawnWatch();
  Start(0);
  EXPECT_TRUE(game->drew("casino", 4));
  EXPECT_FALSE(game->running());
  EXPECT_EQ(TripFiles(sandbox), "ltr");
}

TEST_F(WaysOut, ClosingTheWindowDuringAnEndingDoesNotBringTheTripBack) {
  Start(4'000);
  trip->Use(kCheckOut);
  // Queued before the choice, so that it arrives 100 ticks later, in the middle of the ending that
  // the choice sets off.
  game->Command("after 100 close");
  trip->Choose("Go home");
  EXPECT_TRUE(game->drew("plane_e"));
  ExpectEndWith("br ltr", 4'000);
}

TEST_F(WaysOut, AFortuneEndsTheTripOnceTheChampionshipHasBegun) {
  Replace("winner");
  SetTripHours("8.3");
  Start(200'000);
  EXPECT_EQ(game->program(), "casino");
  game->Close();
  SetTripHours("9");
  Start(199'999);
  game->Close();
  Start(200'000);
  EXPECT_EQ(game->program(), "winner");
  game->Close();
  // This is the sum from the visit before. Going over to winner with $200,000 has not overwritten
  // it.
  ExpectEndWith("gam tim br ltr", 199'999);
}

TEST_F(WaysOut, ADamagedTripFileIsNamedAndLeftAlone) {
  for (const std::string name : {"player1.gam", "player1.ltr", "player1.tim"}) {
    // Each pass sets the trip up again before it damages one file, so that the complaint is about
    // that file and not the last one.
    SetTrip(1415);
    PawnWatch();
    sandbox.Write(name, "rubbish");
    Start(4'000);
    game->Press("enter");
    EXPECT_NE(game->status(), 0);
    EXPECT_THAT(game->complaints(), testing::HasSubstr(name));
    EXPECT_EQ(sandbox.Read(name), "rubbish");
  }
}

// Of four lines, it holds no money, which the saved bankroll has. Once it names its player, it may
// hold the money of the visit, and is named and left alone.
TEST_F(WaysOut, ADamagedWorkFileIsDiscardedUnlessItNamesItsPlayer) {
  sandbox.Write("tempfile", "10:00:00\r\n" + NumberLines({400, 900, 12}));
  Start(4'000);
  EXPECT_TRUE(game->drew("casino", 7));
  EXPECT_FALSE(sandbox.has("tempfile"));
  EXPECT_EQ(sandbox.Read("player1.tim"), "2\r\n");

  const std::string damaged = "10:00:00\r\n" + NumberLines({400, 900, 4, 1}) + "all\r\n";
  sandbox.Write("tempfile", damaged);
  Start(4'000);
  game->Press("enter");
  EXPECT_NE(game->status(), 0);
  EXPECT_THAT(game->complaints(), testing::HasSubstr("tempfile"));
  EXPECT_EQ(sandbox.Read("tempfile"), damaged);
  EXPECT_EQ(sandbox.Read("player1.br"), BankrollBytes(4'000));
}

TEST_F(WaysOut, AMissingPictureEndsTheRunButLosesNothing) {
  // Only the inventory needs this picture, so the visit starts normally and fails midway, with
  // money at stake.
  sandbox.RemoveFromDisc("pictures/smid.img");
  Start(4'000);
  trip->OpenInventory();
  game->Press("enter");
  EXPECT_THAT(game->complaints(), testing::HasSubstr("smid"));
  EXPECT_EQ(sandbox.Read("player1.br"), BankrollBytes(4'000));

  // No inventory is opened this time: the run fails on the way in.
  sandbox.RemoveFromDisc("pictures/casino.img");
  Start(4'000);
  game->Press("enter");
  EXPECT_THAT(game->complaints(), testing::HasSubstr("CASINO.IMG not found"));
  EXPECT_NE(game->status(), 0);
}

}  // namespace
}  // namespace krav::casino
