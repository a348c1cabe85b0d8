/*
 * Shows generated books in the pager and checks which buttons each page offers, where the pages
 * end and what the keys do at both ends. What `saw` reports is what the latest input has drawn, so
 * a key that does nothing shows no "Page".
 */
#include "common/dialogs/pager.h"

#include <gmock/gmock.h>

#include "support/playthrough.h"

namespace krav {
namespace {

RunOptions Reading(std::string_view name) {
  return {.code = [name](Services& services) {
    ShowPagedText(services, {.name = name, .maxLines = 525, .buttons = {.leftPressOnly = false}});
  }};
}

std::string ButtonsOf(const Playthrough& reader) {
  std::string initials;
  for (const std::string_view label : {"Previous", "Next", "Quit"}) {
    if (reader.saw(label)) initials += label.front();
  }
  return initials;
}

TEST(Pager, OffersOnlyThePagesThatThereAre) {
  // A page holds 18 lines, so the counts lie on both sides of a page break: 37 lines make three
  // pages, and only the middle one offers all three buttons.
  const std::pair<int, std::string> kCases[] = {
      {0, "Q"}, {18, "Q"}, {19, "NQ PQ"}, {36, "NQ PQ"}, {37, "NQ PNQ PQ"}};
  for (const auto& [lineCount, expected] : kCases) {
    Sandbox sandbox;
    std::string text;
    for (int line = 1; line <= lineCount; ++line) text += "<" + std::to_string(line) + ">\n";
    sandbox.WriteToDisc("books/test.txt", text);

    Playthrough reader(sandbox, Reading("test.txt"));
    std::string offered = ButtonsOf(reader);
    while (reader.saw("Next")) {
      reader.ClickText("Next");
      offered += " " + ButtonsOf(reader);
    }
    EXPECT_EQ(offered, expected) << lineCount;
    EXPECT_EQ(reader.saw("<" + std::to_string(lineCount) + ">"), lineCount > 0);
    reader.ClickText("Quit");
    EXPECT_FALSE(reader.running());
  }
}

TEST(Pager, KeysTurnPagesButNeverLeaveTheText) {
  Sandbox sandbox;
  // The first line has 60 characters, and the "c" in 58th place must not appear after the last
  // "x". The 600 lines exceed the limit of 525, which fills 29 pages and part of a 30th.
  sandbox.WriteToDisc("books/test.txt", std::string(57, 'x') + "cut" + std::string(600, '\n'));
  Playthrough reader(sandbox, Reading("test.txt"));
  EXPECT_FALSE(reader.saw("xc"));
  reader.Press("pgup");
  EXPECT_FALSE(reader.saw("Page"));
  for (int turn = 0; turn < 29; ++turn) reader.Press("pgdn");
  // The digit zero is drawn as a letter O, so this is page 30.
  EXPECT_TRUE(reader.saw("Page 3O "));
  reader.Press("pgdn");
  EXPECT_FALSE(reader.saw("Page"));
  reader.Press("pgup");
  EXPECT_TRUE(reader.saw("Page 29 "));
  reader.Press("esc");
  EXPECT_FALSE(reader.running());
}

}  // namespace
}  // namespace krav
