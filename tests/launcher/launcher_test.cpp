/*
 * Runs the launcher against a sandboxed disc and save folder and checks what it installs, what it
 * hands to the menu program and how it fails. Each case arranges the files first, because the
 * launcher begins its work as soon as the Playthrough is made. After that the case reads the
 * screen, the complaints, the exit status and the list of programs started.
 */
#include "launcher/launcher.h"

#include <gmock/gmock.h>

#include "support/playthrough.h"

namespace krav {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

TEST(Launcher, InstallsWhatIsMissingAndStartsTheMenuProgram) {
  const Sandbox sandbox;
  // This file is already there with its own contents, so it must survive the installation, while
  // the missing krav.cnf is added.
  sandbox.Write("speed.dat", "900\n");
  Playthrough game(sandbox, {});
  EXPECT_THAT(game.programs(), ElementsAre("game"));
  EXPECT_EQ(game.services().commandTail(), " /SC:\\KRAV\\ /OC:\\KRAV");
  EXPECT_EQ(sandbox.Read("speed.dat"), "900\n");
  EXPECT_TRUE(sandbox.has("krav.cnf"));
}

TEST(Launcher, TheTailNamesOnlyWhatIsNotTheProgramDirectory) {
  // The first argument gives the /S part, the second the /O part, and the third is the program
  // directory they are compared with. A lower-case second argument still matches, but a program
  // directory in lower case matches neither, so the last call names both.
  EXPECT_EQ(launcher::CommandTail("C:\\KRAV", "C:\\krav", "C:\\KRAV\\"), "");
  EXPECT_EQ(launcher::CommandTail("C:\\KRAV", "C:\\", "C:\\KRAV\\"), " /OC:\\");
  EXPECT_EQ(launcher::CommandTail("C:\\KRAV", "C:\\KRAV", "c:\\krav\\"),
            " /SC:\\KRAV\\ /OC:\\KRAV");
}

// Programs are looked for on the disc only, even where the save drive has a copy.
TEST(Launcher, RepeatsAStartErrorThatNamesTheDirectoryFileUntilEsc) {
  const std::pair<const char*, const char*> kCases[] = {
      {"", "Unable to change drive."},
      {"D:\\ELSEWHERE\\", "Unable to change directory."},
      {"D:\\KRAV", "Unable to change directory."},
      {"C:\\KRAV\\", "Unable to change directory."},
      {"E:\\KRAV\\", "Unable to change directory."},
      {"D:\\KRAV\\PICTURES\\", "Unable to find game.chn"}};
  for (const auto& [programDir, message] : kCases) {
    const Sandbox sandbox;
    // The program directory is the third line of krav.dir; the first two stay valid, so the error
    // can only come from the third.
    sandbox.Write("krav.dir", std::string("D:\\KRAV\\\nD:\\KRAV\\\n") + programDir + "\n");
    sandbox.Write("game.chn", ReadHostFile(sandbox.folders().disc / "game.chn"));
    Playthrough game(sandbox, {});
    // A click does not dismiss the error, which must still be on the screen afterwards. Only Esc
    // ends the run, with status 1.
    game.Click({1, 1});
    EXPECT_TRUE(game.saw(message)) << programDir;
    EXPECT_THAT(game.complaints(), HasSubstr("My Saves/krav.dir")) << programDir;
    game.Press("esc");
    EXPECT_EQ(game.status(), 1);
    EXPECT_TRUE(game.programs().empty()) << programDir;
  }
}

TEST(Launcher, GoesOnOnceTheDiscIsThere) {
  Sandbox sandbox;
  // The program is read before it is removed, so that the same bytes can be put back while the
  // launcher waits. Enter then makes it try again.
  const std::string program = ReadHostFile(sandbox.folders().disc / "game.chn");
  sandbox.RemoveFromDisc("game.chn");
  Playthrough game(sandbox, {});
  sandbox.WriteToDisc("game.chn", program);
  game.Press("enter");
  EXPECT_THAT(game.programs(), ElementsAre("game"));
}

TEST(Launcher, NeedsAMouseAndAColourDisplay) {
  const std::pair<ScriptMachine, const char*> kCases[] = {
      {{.hasMouse = false}, "mouse driver"}, {{.hasColourDisplay = false}, "EGA/VGA monitor"}};
  for (const auto& [machine, message] : kCases) {
    const Sandbox sandbox;
    Playthrough game(sandbox, {.machine = machine});
    EXPECT_TRUE(game.saw(message));
    game.Press("enter");
    EXPECT_EQ(game.status(), 1);
  }
}

TEST(Launcher, ADamagedDirectoryFileIsNamedAndKept) {
  // The first file has too few lines, the second has a control character in a path, and the third
  // names directories that do not exist.
  for (const char* lines : {"D:\\KRAV\\\n", "D:\\KRAV\\\nD:\\KRAV\\\x07\nD:\\KRAV\\\n",
                            "D:\\NOWHERE\\\nC:\\NOWHERE\\\nD:\\KRAV\\\n"}) {
    const Sandbox sandbox;
    sandbox.Write("krav.dir", lines);
    Playthrough game(sandbox, {});
    // The launcher may have ended by itself or may still be showing its message, and only a
    // running game can be closed.
    if (game.running()) game.Close();
    EXPECT_THAT(game.complaints(), HasSubstr("My Saves/krav.dir")) << lines;
    EXPECT_EQ(game.status(), 1);
    EXPECT_EQ(sandbox.Read("krav.dir"), lines);
  }
}

}  // namespace
}  // namespace krav
