/*
 * Drives the registration form and the player menu by keys and clicks, then checks both the screen
 * and the saved files. With no players on disc, a run shows the credits and then the form; with
 * some, it comes to the menu. Players and files that a test needs must therefore be in the sandbox
 * before Start, which also ends any earlier run of the fixture. Players are numbered from 1 in the
 * order of the list, and their sound settings are read back by that number.
 */
#include "common/saves/sound_settings.h"
#include "game/at_the_menu.h"
#include "support/main_menu.h"

namespace krav::game {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Registry = AtTheMenu;

// For runs that start with no players. The click dismisses the credits, and the same game is
// returned so that the call can wrap Start.
Playthrough& PastTheCredits(Playthrough& game) {
  EXPECT_TRUE(game.saw("SPECIAL THANKS TO"));
  game.Click({10, 10});
  return game;
}

TEST_F(Registry, TheFirstRunRegistersAPlayer) {
  Playthrough& game = PastTheCredits(Start());
  FillIn(game, {"mary jo", "o'dea-smythington", "ace", "reno", "nevada"});
  FillIn(game, {"x"});
  EXPECT_TRUE(game.heard("beep"));
  FillIn(game, {"f", "205", "+"});
  game.Type("--");
  game.ClickText("OK");

  // Names are tidied as they are entered: capitals are set, the apostrophe and hyphen are dropped,
  // and the last name stops at 12 letters.
  EXPECT_THAT(ReadPlayers(files), ElementsAre(PlayerRecord{"Mary Jo", "Odeasmything", "Ace", "Reno",
                                                           "Nevada", "F", "2O"}));
  EXPECT_EQ(ReadSoundSettings(files, 1), (SoundSettings{SoundsMode::PcSpeaker, 4}));
  game.ClickText("Select Player");
  EXPECT_TRUE(game.saw(" Mary Jo \"Ace\" Odeasmything "));
}

TEST_F(Registry, NobodyGetsInWithoutBothNames) {
  Playthrough& game = PastTheCredits(Start());
  game.Type("Ann");
  game.ClickText("OK");
  EXPECT_TRUE(game.saw("You must fill out registration form"));
  game.Press("enter");
  FillIn(game, {"Ann", "Lee"});
  // Both names are filled in by now, so it is CANCEL alone that keeps the player from being saved.
  game.ClickText("CANCEL");
  game.Press("esc");
  EXPECT_EQ(game.status(), 0);
  EXPECT_FALSE(sandbox.has("players.dat"));
}

TEST_F(Registry, AClickOnALineGoesToItsFieldAndKeepsWhatWasTyped) {
  Playthrough& game = PastTheCredits(Start());
  // The lines run from the bottom of the form to the top, so each text can reach its field only by
  // the click, not by the usual step to the next one.
  const std::pair<const char*, const char*> kLines[] = {
      {"Age:", "4"},     {"Sex", "m"},         {"Sounds    :", "+"},
      {"State", "e"},    {"Voice     :", "-"}, {"City", "d"},
      {"Nickname", "c"}, {"Last Name", "b"},   {"First Name", "a"}};
  for (const auto& [label, text] : kLines) {
    game.ClickText(label);
    game.Type(text);
  }
  game.ClickText("OK");
  EXPECT_THAT(ReadPlayers(files), ElementsAre(PlayerRecord{"A", "B", "C", "D", "E", "M", "4"}));
  EXPECT_EQ(ReadSoundSettings(files, 1), (SoundSettings{SoundsMode::PcSpeaker, 5}));
}

TEST_F(Registry, WithoutASoundBoardThereIsNoVoiceAndNoMusic) {
  Playthrough& game = PastTheCredits(Start({.hasAudio = false}));
  EXPECT_FALSE(game.saw("Voice     :"));
  FillIn(game, {"Ann", "Lee", "", "", "", "", "", "+++"});
  game.Click(Cell{19, 14}.topLeft());
  game.Type("e");
  game.ClickText("OK");
  EXPECT_FALSE(game.saw("Turn Music"));
  // The click put the cursor back in the first name, where the "e" was added to "Ann" instead of
  // replacing it.
  EXPECT_EQ(ReadPlayerRecord(files, 1).firstName, "Anne");
  EXPECT_EQ(ReadSoundSettings(files, 1)->soundsMode, SoundsMode::None);
  game.Type("9");
  game.Type("8");
  EXPECT_EQ(game.status(), 0);
}

TEST_F(Registry, AnEditChangesOnePlayerAndOnlyOnOk) {
  Register({{"Ann", "Lee"}, {"Bob", "Ray"}});
  // Cut short, the title's tune plays on under the menus.
  Playthrough& game = Start({}, {"after 1 rclick 0 0"});
  for (const char* button : {"CANCEL", "OK"}) {
    // On the second pass this shows that CANCEL discarded the same edit that OK is about to keep.
    EXPECT_EQ(ReadPlayerRecord(files, 2).firstName, "Bob");
    game.ClickText("Edit Player");
    game.ClickText("Bob Ray");
    game.Press("backspace");
    game.Press("up");
    game.Type("0");
    game.Press("up");
    game.Press("up");
    game.Type("-");
    // Sound changes in the form leave the music alone until OK is chosen.
    EXPECT_TRUE(game.state().musicPlaying);
    game.ClickText(button);
  }
  EXPECT_THAT(ReadPlayers(files),
              ElementsAre(PlayerRecord{"Ann", "Lee"}, PlayerRecord{"Bo", "Ray"}));
  EXPECT_EQ(ReadSoundSettings(files, 2), (SoundSettings{SoundsMode::None, 0}));

  // A player who wants silence stops the music, and the menu can start it again.
  game.ClickText("Turn Music On");
  EXPECT_TRUE(game.saw("Turn Music Off"));
}

TEST_F(Registry, DeletingNeedsAYesAndTheLastPlayerLeavesTheForm) {
  Register({{"Ann", "Lee"}});
  sandbox.Write("player1.br", "cash");
  Playthrough& game = Start();
  game.ClickText("Delete Player");
  game.Click({321, 84});
  // "Yes" now lies where the last left press was.
  game.RightClick({321, 84});
  // The right click must not count as a Yes, so the question is still open for Esc to refuse.
  game.Press("esc");
  EXPECT_TRUE(sandbox.has("player1.br"));

  // The same deletion by keys: the menu entry, then Ann, then Yes.
  game.Type("511");
  EXPECT_TRUE(game.saw("PLAYER REGISTRATION FORM"));
  EXPECT_FALSE(sandbox.has("players.dat"));
  EXPECT_FALSE(sandbox.has("player1.br"));
}

TEST_F(Registry, SixPlayersFillTheListWhateverTheirNames) {
  // The length is given because the text starts with a zero byte, at which a plain C string would
  // end.
  const std::string odd("\0\n\x1B\x7F\xFF\xFE%s\\\"\t\b\r\x80!", 15);
  Register(std::vector<PlayerRecord>(kMaxPlayers, {odd, odd, odd, odd, odd, "?", odd}));
  Playthrough& game = Start();
  EXPECT_FALSE(game.saw("Add Player"));
  game.Type("66");
  EXPECT_TRUE(game.saw("PLAYER REGISTRATION FORM"));
}

TEST_F(Registry, ADamagedListEndsTheRunAndIsKept) {
  sandbox.Write("players.dat", "Ann");
  Playthrough& game = Start();
  game.Press("enter");
  EXPECT_NE(game.status(), 0);
  EXPECT_THAT(game.complaints(), HasSubstr("players.dat"));
  // The unreadable list must stay byte for byte, not be replaced by an empty one.
  EXPECT_EQ(sandbox.Read("players.dat"), "Ann");
}

}  // namespace
}  // namespace krav::game
