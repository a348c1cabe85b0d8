#include "hard_use/monkey.h"

#include <gmock/gmock.h>

#include "hard_use/mid_trip.h"

namespace krav {
namespace {

using ::testing::IsEmpty;

constexpr int kInputsForEach = 1'500;
// An ending takes only a click or two.
constexpr int kMostRuns = 30;

struct Start {
  const char* program;
  std::optional<EventSoFar> event;
  std::optional<int> stake;
};

class MonkeyIn : public ::testing::TestWithParam<Start> {};

// Every run is closed at some odd moment, and the next must start from what it left.
TEST_P(MonkeyIn, NothingCrashesHangsOrFailsAndTheTripCanBeResumed) {
  const Start& start = GetParam();
  Monkey monkey(std::hash<std::string_view>()(start.program));
  int run = 0;
  for (; monkey.inputsGiven() < kInputsForEach * Hardness() && run < kMostRuns * Hardness();
       ++run) {
    SCOPED_TRACE("run " + std::to_string(run));
    const Sandbox sandbox;
    SaveTrip(sandbox);
    if (start.event) SaveEvent(sandbox, *start.event);
    if (start.program == std::string_view("champ")) sandbox.Write("tempfile", NumberLines({1, 2}));

    const RunOptions options = {.start = start.program, .stake = start.stake, .book = run % 12 + 1};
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
    {"status", EventSoFar{.stage = 3,
                          .playersLeft = 12,
                          .handsPlayed = 300,
                          .bigBlind = 4'000,
                          .ante = 1'000,
                          .stacks = std::vector<int>(9, 150'000)}},
    {"grandtbl", EventSoFar{.handsPlayed = 115, .bigBlind = 200, .ante = 25}},
    {"colorup", EventSoFar{.stage = 2,
                           .handsPlayed = 180,
                           .bigBlind = 600,
                           .ante = 100,
                           .stacks = {25, 9'050, 0, 7'075, 30'025, 475, 20'000, 12'350, 8'125}}},
    {"dayseats", EventSoFar{.handsPlayed = 120}},
    {"reseat", EventSoFar{.stage = 2, .handsPlayed = 160}},
    {"shiftone", EventSoFar{}},
    {"champ"},
    {"video", {}, 25},
    {"slot"},
    {"revue"},
    {"daytrip"},
    {"winner"},
    {"vok"},
    {"books"},
};

INSTANTIATE_TEST_SUITE_P(Every, MonkeyIn, ::testing::ValuesIn(kStarts),
                         [](const auto& test) { return std::string(test.param.program); });

}  // namespace
}  // namespace krav
