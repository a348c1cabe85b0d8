/*
 * Checks the books on the disc against the pager and then reads each one in the reading room. The
 * first pass measures the lines of every file and collects the last line of each book; the second
 * pages through the books and strikes off the endings it sees.
 */
#include <gmock/gmock.h>

#include <set>

#include "common/text/lines.h"
#include "platform/host_files.h"
#include "support/playthrough.h"

namespace krav {
namespace {

using namespace testing;

// Has to equal the number of texts in the folder without the two for the menu, or the endings
// below do not come out even.
constexpr int kBookCount = 12;

TEST(ReadingRoom, EveryTextFitsThePagerAndEveryBookIsReadToItsEnd) {
  const Sandbox sandbox;
  std::set<std::string> unreadEndings;
  for (const auto& file : std::filesystem::directory_iterator(sandbox.folders().disc / "books")) {
    const std::string name = file.path().filename();
    const std::vector<std::string> lines = SplitLines(ReadHostFile(file.path()));
    // An assertion, since lines.back() below needs at least one line.
    ASSERT_THAT(lines, SizeIs(AllOf(Ge(19), Le(469)))) << name;
    for (const std::string& line : lines) {
      EXPECT_THAT(line, AllOf(SizeIs(Le(57)), Each(AllOf(Ge(' '), Le('~'))))) << name;
    }
    // The menu shows these two.
    if (name != "instruct.txt" && name != "products.txt") unreadEndings.insert(lines.back());
  }

  for (int book = 1; book <= kBookCount; ++book) {
    Playthrough reader(sandbox, {.start = "books", .book = book});
    while (reader.saw("Next")) reader.ClickText("Next");
    const auto endingShown = [&reader](const std::string& ending) { return reader.saw(ending); };
    // Exactly one ending for each book: none means that its last page was not reached, or that its
    // ending was already struck off.
    EXPECT_EQ(std::erase_if(unreadEndings, endingShown), 1) << "book " << book;
  }
  // An ending left over belongs to a text that no book opens.
  EXPECT_THAT(unreadEndings, IsEmpty());
}

}  // namespace
}  // namespace krav
