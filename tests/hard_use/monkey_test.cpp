/*
 * Lets a monkey loose in each starting program, over many runs that each begin from a fresh trip
 * in a new sandbox. After each run the game is started again on the same directory and must come
 * up without a complaint. One monkey serves all runs of a program, so its counts, complaints,
 * programs and missing sounds add up across them.
 */
#include "hard_use/monkey.h"

#include <gmock/gmock.h>

#include "hard_use/mid_trip.h"
#include "support/events.h"

namespace krav {
namespace {

using enum Stage;
using testing::IsEmpty;

constexpr int kInputsForEach = 1'500;
// An ending takes only a click or two.
constexpr int kMostRuns = 30;

// An empty event writes no tournament file, and an empty stake leaves that option unset.
struct Start {
  const char* program;
  std::optional<TournamentState> event;
  std::optional<int> stake;
};

class MonkeyIn : public testing::TestWithParam<Start> {};

// Every run is closed at some odd moment, and the next must start from what it left.
TEST_P(MonkeyIn, NothingCrashesHangsOrFailsAndTheTripCanBeResumed) {
  const Start& start = GetParam();
  // Seeded by the program's name, so that each program gets its own sequence of choices.
  Monkey monkey(std::hash<std::string_view>()(start.program));
  int run = 0;
  for (; monkey.inputsGiven() < kInputsForEach * Hardness() && run < kMostRuns * Hardness();
       ++run) {
    SCOPED_TRACE("run " + std::to_string(run));
    const Sandbox sandbox;
    SaveTrip(sandbox);
    if (start.event) WriteTournamentState(sandbox.files(), *start.event);
    if (start.program == std::string_view("champ")) sandbox.Write("tempfile", NumberLines({1, 2}));

    const RunOptions options = {.start = start.program, .stake = start.stake, .book = run % 12 + 1};
    // Grows from 1 and stays within 1 to 397: run 19 gets 362 inputs, run 20 gets 4. If no run
    // ends early, run r gives r * r inputs up to there, so 1,496 are given after run 16 and run 17
    // passes the 1,500.
    const int inputs = 1 + run * run % 397;
    try {
      ASSERT_EQ(monkey.Play(sandbox.folders(), options, inputs), 0) << monkey.complaints();
    } catch (const BadCommand& hang) {
      FAIL() << hang.message;
    }

    // In the menu the monkey may have renamed or deleted the player.
    const auto next = monkey.programs().contains("game")
                          ? std::make_unique<Playthrough>(sandbox, RunOptions{})
                          : Resume(sandbox);
    ASSERT_EQ(next->complaints(), "");
    ASSERT_TRUE(next->running());
  }
  EXPECT_THAT(monkey.missingSounds(), IsEmpty());
  RecordProperty("runs", run);
  RecordProperty("inputs", monkey.inputsGiven());
}

// Seven of the nine stacks are not multiples of 100, and one is empty.
TournamentState RaggedStacks() {
  TournamentState event = EventAt(SecondDay, 150, 180, 7);
  event.stacks = {{25, 9'050, 0, 7'075, 30'025, 475, 20'000, 12'350, 8'125}};
  return event;
}

const Start kStarts[] = {
    {"game"},
    {"airport"},
    {"casino"},
    {"21"},
    {"holdem"},
    {"stud"},
    {"omaha", {}, 200},
    {"qualifr"},
    {"intro"},
    {"status", EventAt(ThirdDay, 12, 300, 13, 150'000)},
    {"grandtbl", EventAt(FirstDay, 150, 115, 4, 14'500)},
    {"colorup", RaggedStacks()},
    {"dayseats", EventAt(FirstDay, 150, 120, 2, 14'500)},
    {"reseat", EventAt(SecondDay, 150, 160, 2, 14'500)},
    {"shiftone", EventAt(FirstDay, 150, 50, 2, 14'500)},
    {"champ"},
    {"video", {}, 25},
    {"slot"},
    {"revue"},
    {"daytrip"},
    {"winner"},
    {"vok"},
    {"books"},
};

// The program's name becomes part of the test's name, so it must be unique in kStarts and hold
// only letters and digits.
INSTANTIATE_TEST_SUITE_P(Every, MonkeyIn, testing::ValuesIn(kStarts),
                         [](const auto& test) { return std::string(test.param.program); });

}  // namespace
}  // namespace krav
