/*
 * Feeds commands to the script program through a pipe and checks what it prints, the files it
 * leaves and its exit status.
 */
#include <gmock/gmock.h>

#include "support/process.h"
#include "support/sandbox.h"

namespace krav {
namespace {

using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;

// The input is printf's format, so a backslash and n become a line break, and a percent sign would
// not pass as it stands. The options are left unquoted for the shell to split.
Finished RunScript(const Sandbox& sandbox, const std::string& options, const std::string& input) {
  return Shell("cd " + Quoted(sandbox.folders().data) + " && printf " + Quoted(input) + " | " +
               Quoted(KRAV_BUILD "/bin/krav-script") + " --data . " + options);
}

TEST(Script, TheSameOptionsAndInputGiveTheSameOutput) {
  const auto play = [](const std::string& seed) {
    // A sandbox of its own for each run, so that nothing saved by the first can change the second.
    return RunScript(Sandbox(), "--start holdem --stake 10 --bankroll 700 --seed " + seed,
                     "ticks 3\\n")
        .output;
  };
  const std::string output = play("5");
  EXPECT_THAT(output, StartsWith(R"({"event":"program","ms":0,"name":"holdem","bankroll":700})"));
  EXPECT_THAT(output, HasSubstr(R"({"event":"wait","ms":)"));
  EXPECT_THAT(output, EndsWith("\"status\":0}\n"));
  EXPECT_EQ(output, play("5"));
}

TEST(Script, TakesScreenshotsAndRefusesNonsense) {
  const Sandbox sandbox;
  const Finished run =
      RunScript(sandbox, "", "shot now.png\\nafter 2 shot later.png\\nticks 3\\nclick here\\n");
  // The bad command comes last, so the screenshots before it are still taken.
  EXPECT_THAT(sandbox.Read("now.png"), StartsWith("\x89PNG"));
  EXPECT_TRUE(sandbox.has("later.png"));
  EXPECT_THAT(run.output, HasSubstr("Bad command: click here"));
  EXPECT_EQ(run.status, 2);
}

}  // namespace
}  // namespace krav
