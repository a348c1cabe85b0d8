/*
 * Draws the title screen, holds it for a while and wipes it away. LingerOnTitle chooses how to
 * wait by the shared musicPlaying flag, so the music has to be started, if at all, before
 * ShowTitle is called.
 */
#include "game/title.h"

#include "common/effects/music.h"
#include "common/effects/wipes.h"
#include "common/table/card_art.h"
#include "common/text/layout.h"

namespace krav::game {
namespace {

// Attributes to which the title gives shades of its own.
constexpr Colour kMaroon = Colour::LightGreen;
constexpr Colour kOchre = Colour::LightBlue;
constexpr Colour kCream = Colour::Yellow;

constexpr int kCasinoRecord = 3;
// Both corners belong to it, so it measures 274 by 153 pixels.
constexpr Rect kCasinoPicture = {183, 80, 456, 232};
constexpr Point kLogoAt = {170, 20};
constexpr Point kBundlesAt[] = {{20, 135}, {22, 145}, {19, 165}};
constexpr Point kFirstCardAt = {500, 135};
constexpr Point kCardStep = {12, 3};
constexpr int kSilentTitleTicks = 48;

void DrawSubtitle(Screen& screen, std::string_view text, int y, Colour colour) {
  TextAround(screen, text, {kTableMiddleX, y}, {colour, kMaroon});
}

void DrawRoyalFlush(Services& services) {
  const CardFaces cards(services);
  Point at = kFirstCardAt;
  // Counts down from the ace, so the ace has to rank above the ten. Each card is drawn 12 pixels
  // to the right of the one before and 3 below it, which puts the second at (512, 138).
  for (int rank = kAce; rank >= kTen; --rank) {
    cards.DrawCardFace({rank, Suit::Hearts}, at);
    at = at + kCardStep;
  }
}

void DrawTitle(Services& services) {
  Screen& screen = services.screen;
  // Once these shades are set, the usual colour names mislead: what is drawn in LightGreen, for
  // instance, appears maroon.
  screen.ResetPalette({{Colour::Magenta, Shade::Crimson},
                       {kOchre, Shade::Ochre},
                       {kMaroon, Shade::Maroon},
                       {Colour::LightRed, Shade::Skin},
                       {Colour::LightMagenta, Shade::Gold},
                       {kCream, Shade::Cream}});
  screen.DrawSprite(services.LoadImage("marquee"), {0, 0});
  screen.DrawSprite(ImageArchive(services.files, "airport").Load(kCasinoRecord),
                    kCasinoPicture.topLeft());
  screen.Box(kCasinoPicture, Colour::DarkGrey);
  screen.DrawSprite(services.LoadImage("krav"), kLogoAt);

  const Picture bundle = services.LoadImage("cash");
  for (const Point at : kBundlesAt) screen.DrawSprite(bundle, at);
  DrawRoyalFlush(services);

  DrawSubtitle(screen, "A   P O K E R   A D V E N T U R E", 280, kOchre);
  DrawSubtitle(screen, "Five thousand dollars, one night, and a seat at the final table", 300,
               kCream);
}

void LingerOnTitle(Services& services) {
  if (services.state.musicPlaying) {
    HearMusicOut(services);
  } else {
    // Earlier presses are dropped first, so that a click left over cannot cut the pause short.
    services.input.ForgetPresses();
    services.input.PauseOrInput(Ticks(kSilentTitleTicks));
  }
}

}  // namespace

void ShowTitle(Services& services) {
  DrawTitle(services);
  LingerOnTitle(services);
  ClosingBoxWipe(services);
}

}  // namespace krav::game
