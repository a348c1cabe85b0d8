/*
 * Paints a single full-screen page and waits for a key or a click. The frame comes first, then the
 * pictures and the heading, placed by pixels, and the text, placed by character cells, with the
 * player's name and home worked into it.
 */
#include "game/story.h"

#include "common/text/layout.h"
#include "game/menu_screen.h"

namespace krav::game {
namespace {

constexpr Ink kPlain = {Colour::LightGrey, kNavy};
constexpr Ink kStressed = {kCream, kNavy};
constexpr int kMargin = 3;

// The last line breaks off in mid-sentence and is finished by the "hitch-hiking" line in
// NewTripStory. The amounts use the letter O for zeros, so a search for digits misses them.
constexpr std::string_view kQuest[] = {
    "You have made a withdrawal from your savings account and paid your  expenses",
    "to Las Vegas, Nevada.  You have $5,OOO left in cash and your quest is to win",
    "an additional $5,OOO, bringing your total to $1O,OOO.  That is the buy-in to",
    "the No Limit Texas  Hold'em  event  in  the  Tarravel  of  Poker,   held  at",
    "Dravic's  Sandcrest  Hotel and Casino each May.  The  prize  money  for  the",
    "winner will be a whopping  $1,OOO,OOO  (simulated  money  of  course).   The",
    "winner of this event is also crowned the World Champion of  Poker.  Try your",
    "hand at many of the popular games spread at the  Sandcrest.  Also,  be alert",
    "to other ways you may pick up some cash around town.  You  begin your  quest",
    "with a flight to Las Vegas.  Be careful or  you  might  just  find  yourself",
};

}  // namespace

void NewTripStory(Services& services, const PlayerRecord& player) {
  Screen& screen = services.screen;
  screen.FramedBox(screen.bounds(), kNavy, Colour::LightCyan);
  screen.DrawSprite(services.LoadImage("horizon"), {1, 299});
  screen.DrawSprite(services.LoadImage("krav"), {167, 1});
  TextAround(screen, "A D V E N T U R E", {kTableMiddleX, 37}, kStressed);

  screen.TextAtCell("You are about to embark on one of the greatest adventures of your life,",
                    {8, kMargin}, kPlain);
  CentredText(screen, player.name() + ".", 11, kStressed);
  // Ten lines, two rows apart, fill rows 14 to 32 and leave 34 for the closing line. Two more
  // would push that to 38, past "Good luck!" at 37.
  int row = 14;
  for (const std::string_view line : kQuest) {
    screen.TextAtCell(line, {row, kMargin}, kPlain);
    row += 2;
  }
  const std::string home = player.home().empty() ? "home" : "home to " + player.home();
  screen.TextAtCell("hitch-hiking back " + home + ".", {row, kMargin}, kPlain);
  CentredText(screen, "Good luck!", 37, kStressed);
  services.input.WaitKeyOrClick();
}

}  // namespace krav::game
