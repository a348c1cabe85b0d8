/*
 * Plays out the things a player picks up when looking around. Each handler first updates the flag
 * for its find, then shows it, and its return value tells the scene loop where to go on. The
 * magazine and the card get a close-up in table mode, which BeginCloseUp opens and EndCloseUp must
 * close; the chips get a caption over the scene.
 */
#include "casino/finds.h"

#include <string>

#include "common/effects/wipes.h"
#include "common/text/layout.h"

namespace krav::casino {
namespace {

constexpr Money kOddsworthPrize = 500;
constexpr Money kChipsWorth = 1'000;
constexpr Colour kCover = Colour::Cyan;

void BeginCloseUp(Services& services) {
  ClosingBoxWipe(services);
  services.screen.SetMode(ScreenMode::Table);
  services.screen.SetPalette({{Colour::LightGreen, Shade::Teal}});
  services.screen.DrawSprite(services.LoadImage("carpet"), {0, 0});
}

Next EndCloseUp(Services& services) {
  services.input.WaitClick();
  services.screen.SetMode(ScreenMode::Scene);
  return Next::ShowLocation;
}

// The picture holds only the head and the foot of the cover, which are drawn apart.
void DrawCover(Services& services) {
  Screen& screen = services.screen;
  screen.DrawSprite(services.LoadImage("railbrd"), {197, 10});
  // The foot of the cover has to be copied down to row 210 before the next fill, which paints over
  // the rows it comes from.
  screen.CopyArea({197, 69, 449, 97}, {197, 210});
  screen.FillBox({197, 69, 442, 209}, kCover);
  screen.FillBox({443, 69, 446, 210}, Colour::White);
  screen.DrawSprite(services.LoadImage("royal"), {305, 110});
}

void WriteCoverLines(Screen& screen) {
  screen.TextAtPixel("The Magazine for those", {240, 70}, {Colour::Yellow, kCover});
  screen.TextAtPixel("Who Play to Win", {272, 80}, {Colour::Yellow, kCover});
  screen.TextAtCell("ARTICLES ON", {14, 28}, {Colour::Red, kCover});
  // A ruled line of 13 cells from column 27, so it overhangs the 11 letters above, which start at
  // column 28, by one cell at each end.
  screen.TextAtCell(std::string(13, '\xC4'), {15, 27}, {Colour::Red, kCover});
  int row = 17;
  for (const std::string_view subject : {"Poker", "Blackjack", "Video Poker", "Tournaments"}) {
    screen.TextAtCell(subject, {row, 28}, {Colour::White, kCover});
    row += 2;
  }
  CentredText(screen, "Top writers tell it all!", 26, {Colour::Black, kCover});
}

}  // namespace

Next MagazineFound(Hub& hub) {
  Screen& screen = hub.services.screen;
  hub.adventure.magazineFound = true;
  BeginCloseUp(hub.services);
  screen.SetPalette({{Colour::LightCyan, Shade::Skin}});
  DrawCover(hub.services);
  WriteCoverLines(screen);
  constexpr Ink kInk = {Colour::White, Colour::Black};
  CentredText(screen, "You have found a copy of the popular Railbird Magazine", 36, kInk);
  CentredText(screen, "It will be in your room when you wish to read it", 39, kInk);
  return EndCloseUp(hub.services);
}

Next BusinessCardFound(Hub& hub) {
  Screen& screen = hub.services.screen;
  hub.cardOnFloor = false;
  BeginCloseUp(hub.services);
  screen.DrawSprite(hub.services.LoadImage("oddswort"), {200, 80});
  // Wins when the drawn part of the bankroll is 100 to 199. With a bankroll of 1,000 that is about
  // one call in ten, and with less than 100 it cannot happen.
  if (hub.DrawShareOfBankroll(100) == 1) {
    hub.Receive(kOddsworthPrize);
    CentredText(screen, "Congratulations, you called Oddsworth and won $5OO", 28,
                {Colour::LightCyan, Colour::Black});
  }
  return EndCloseUp(hub.services);
}

Next ChipsFound(Hub& hub) {
  hub.chipsOnFloor = false;
  hub.Receive(kChipsWorth);
  ShowCaption(hub.services, "Buy-in chips worth $1,OOO");
  return Next::DrawScene;
}

}  // namespace krav::casino
