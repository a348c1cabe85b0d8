/*
 * Draws on the Screen of a workbench and checks single pixels or counts of a colour on the front
 * page, so expected values follow from the geometry: 640 by 350 in table mode and 320 by 200 in
 * scene mode. The tests cover clipping, shapes and floods, pen strokes, sprites, mode changes and
 * saved areas. The last one leaves Screen aside and calls ScaleFrame on a tiny frame.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/scaler.h"
#include "support/workbench.h"

namespace krav {
namespace {

using enum Colour;

class ScreenTest : public testing::Test {
 protected:
  Colour at(int x, int y) const { return screen.page(Page::Front)[{x, y}]; }
  auto count(Colour colour) const {
    return std::ranges::count(screen.page(Page::Front).pixels(), colour);
  }

  Workbench bench;
  Screen& screen = bench.services().screen;
};

TEST_F(ScreenTest, EverythingClips) {
  screen.FillBox({630, 345, 700, 400}, Red);
  // Of the box only columns 630 to 639 and rows 345 to 349 are on the screen.
  EXPECT_EQ(count(Red), 10 * 5);
  screen.Line({-50, -50}, {9, 9}, Blue);
  EXPECT_EQ(count(Blue), 10);

  // Both corners are included, so the copy is 10 by 5. Its columns 0 to 4 and rows 0 and 1 come
  // from the screen; the part beyond the edge is black.
  const Picture corner = screen.ScreenToBuffer({635, 348, 644, 352});
  EXPECT_EQ((corner[{4, 1}]), Red);
  EXPECT_EQ((corner[{5, 1}]), Black);
  screen.BufferToScreen(corner, {-3, -1});
  // Moved by -3 and -1, the copy loses three columns and a row, which leaves two of its red pixels
  // in view.
  EXPECT_EQ(count(Red), 10 * 5 + 2);

  const Picture before = screen.page(Page::Front);
  screen.TextAtPixel("\xFF off the edge", {-500, 346}, {White, Green});
  screen.Paint({-1, 900}, White, Black);
  screen.Circle({-900, 0}, 50, White);
  screen.DrawSprite(corner, {640, 0});
  EXPECT_TRUE(std::ranges::equal(before.pixels(), screen.page(Page::Front).pixels()));
}

TEST_F(ScreenTest, ACircleIsRoundOnTheDisplayAndHoldsAFlood) {
  screen.Circle({320, 175}, 100, White);
  EXPECT_EQ(at(420, 175), White);
  // Pixels are taller than wide, 3/350 against 4/640 of the picture, so a radius of 100 across is
  // about 73 down.
  EXPECT_EQ(at(320, 175 - 73), White);

  // A wall of the fill colour itself does not stop the flood.
  screen.Line({300, 110}, {300, 240}, Green);
  screen.Paint({320, 175}, Green, White);
  EXPECT_EQ(at(230, 175), Green);
  EXPECT_EQ(at(0, 0), Black);
}

TEST_F(ScreenTest, PenStrokesDrawMoveFloodAndTurn) {
  // Traced from (216, 95): up 2 to 93, slanting to (246, 89), back to (216, 85) and down 8 close a
  // white triangle. The b moves draw nothing and end at (219, 90), inside it, where p floods with
  // colour 14 up to the border of colour 15.
  EXPECT_EQ(screen.DrawStrokes({216, 95}, Red, "c15 u2 M+30,-4 m-30,-4 d8 bu 3 br3 p14,15"),
            (Point{219, 90}));
  EXPECT_EQ(at(246, 89), White);
  EXPECT_EQ(at(225, 89), Yellow);
  EXPECT_EQ(at(215, 89), Black);
  // Twelve tall pixels are as long as sixteen narrow ones.
  EXPECT_EQ(screen.DrawStrokes({100, 100}, Red, "u12", 270), (Point{116, 100}));
}

TEST_F(ScreenTest, SpritesLeaveTheirBackgroundAndShadowsCombineByAnd) {
  screen.Clear(Yellow);
  Picture sprite({2, 1}, Magenta);
  sprite[{1, 0}] = Blue;
  sprite.transparent = Magenta;
  screen.DrawSprite(sprite, {0, 0});
  EXPECT_EQ(at(0, 0), Yellow);
  EXPECT_EQ(at(1, 0), Blue);

  screen.BufferToScreen(Picture({1, 1}, LightBlue), {0, 0}, Blend::And);
  // Yellow is 14 and light blue 9; 14 & 9 is 8, dark grey.
  EXPECT_EQ(at(0, 0), DarkGrey);
}

TEST_F(ScreenTest, OnlyAChangeOfModeClearsAndResetsThePalette) {
  screen.Clear(Red);
  screen.SetPalette({{Green, Shade::Felt}});
  screen.SetMode(ScreenMode::Table);
  // The screen was already in this mode, so picture and palette stay as they were.
  EXPECT_EQ(at(0, 0), Red);
  EXPECT_EQ(RgbOf(screen.palette()[2]), 0x005500U);

  screen.SetMode(ScreenMode::Scene);
  EXPECT_EQ(count(Black), 320 * 200);
  EXPECT_EQ(screen.palette(), kDefaultPalette);
}

TEST_F(ScreenTest, WholeScreenSavesNestAndKeepTheirBuffersForTheNext) {
  screen.Clear(Red);
  {
    const KeptArea outer(screen);
    screen.FillBox({0, 0, 9, 9}, Blue);
    {
      const KeptArea inner(screen);
      screen.Clear(Green);
    }
    // Leaving the inner scope brings back the blue box on red, not the plain red that the outer
    // one holds.
    EXPECT_EQ(at(0, 0), Blue);
    EXPECT_EQ(at(20, 20), Red);
  }
  EXPECT_EQ(count(Red), 640 * 350);

  Picture kept = screen.KeepWholePage();
  const Colour* const buffer = kept.pixels().data();
  screen.HandBack(std::move(kept));
  // Memory let go would be taken by this.
  const Picture other(screen.bounds().size());
  kept = screen.KeepWholePage();
  EXPECT_EQ(kept.pixels().data(), buffer);
  EXPECT_EQ(count(Red), std::ranges::count(kept.pixels(), Red));

  screen.SetMode(ScreenMode::Scene);
  // This buffer has the size of the old mode, so it must not be reused for the next save.
  screen.HandBack(std::move(kept));
  EXPECT_EQ(screen.KeepWholePage().size(), (Size{320, 200}));
}

TEST(Scaler, BlendsOnlyThePixelsThatStraddleAnEdge) {
  const std::uint8_t stripes[] = {0, 1, 1, 1};
  const Frame frame = {{2, 2}, stripes, {0x000000, 0xFF0000}};
  std::vector<std::uint32_t> pixels(5 * 4, 1);
  // The first source row fills output rows 0 and 1. Each source pixel is 2.5 wide, so the middle
  // output pixel is half black and half red: 0x7F0000. The 1 at the end is the untouched start of
  // the next row.
  EXPECT_EQ(ScaleFrame(frame, 0, 0, {5, 4}, pixels.data(), 5), (Rect{0, 0, 4, 1}));
  EXPECT_EQ(std::vector(pixels.begin() + 5, pixels.begin() + 11),
            (std::vector<std::uint32_t>{0, 0, 0x7F0000, 0xFF0000, 0xFF0000, 1}));
}

}  // namespace
}  // namespace krav
