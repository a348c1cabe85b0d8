/*
 * Shows the cabin during the landing: spoken announcements first, then scenery passing the window
 * in three bands. Input during an announcement cuts short that one alone, while leaving the
 * scenery ends the whole scene. The window is not redrawn in each frame, but shifted, with a new
 * strip of the band drawn at its left edge.
 */
#include "common/effects/effects.h"
#include "common/effects/wipes.h"
#include "common/scenes/captions.h"
#include "common/speech/speech.h"
#include "game/flight/night_flight.h"

namespace krav::game {
namespace {

constexpr Point kCabinAt = {24, 11};
constexpr Rect kWindow = {126, 73, 259, 132};
constexpr Rect kPhoneLamp = {50, 79, 55, 79};
constexpr int kLampPeriod = 7;
constexpr Duration kWindowPace = std::chrono::milliseconds(33);

struct Announcement {
  std::string_view text;
  // How long the caption waits for input before it lets the speech run out.
  int ticks;
};

constexpr Announcement kAnnouncements[] = {
    {"Ladies and Gentlemen", 24},
    {"we have been cleared", 18},
    {"to land in Las Vegas", 24},
    {"Thanks for flying with us today", 36},
    {"    Good luck at the tables    ", 24},
};

// A record of the "flight" archive, and the pixels it moves by in a frame.
struct Band {
  int record;
  int step;
};

constexpr Band kBands[] = {{1, 4}, {2, 4}, {3, 5}};

void SpokenCaption(Services& services, const Announcement& announcement) {
  const Subtitle caption(services.screen, announcement.text, Colour::LightCyan);
  SpeakSentence(services, "Louise", announcement.text, {MatchTravelPhrases});
  // Presses made earlier are dropped, so a click meant for the last caption does not skip this
  // one.
  services.input.ForgetPresses();
  if (services.input.PauseOrInput(Ticks(announcement.ticks))) {
    services.sound.StopSound();
  } else {
    services.sound.WaitSoundEnd();
  }
}

// Moves the view to the right, and lets the strip of the band that ends before `x` in on the left.
void MoveView(Screen& screen, const Picture& band, int x, int step) {
  // The rightmost columns are left out, since they would be pushed beyond the window's edge.
  const Rect staying = {kWindow.left, kWindow.top, kWindow.right - step, kWindow.bottom};
  screen.CopyArea(staying, kWindow.topLeft() + Point{step, 0});
  for (int y = 0; y < kWindow.height(); ++y) {
    // The window's row y shows the band's row y + 1, and the band's bottom row is repeated if the
    // window reaches further down.
    const int row = std::min(y + 1, band.bounds().bottom);
    for (int column = 0; column < step; ++column) {
      screen.Plot(kWindow.topLeft() + Point{column, y}, band[{x - step + column, row}]);
    }
  }
}

// False when the player has seen enough.
bool WatchScenery(Services& services, const Picture& band, int step) {
  // The band is used from its right end to its left, and stopping at x >= step keeps the columns
  // from going below 0. With a width of 10 and a step of 4, the strips are columns 6 to 9 and 2 to
  // 5, and the last two columns are not shown.
  for (int x = band.size().width; x >= step; x -= step) {
    PlayAirpinSound(services);
    MoveView(services.screen, band, x, step);
    // The steps of 4 and 5 share no factor with 7, so the lamp is green in one frame out of seven.
    services.screen.FillBox(kPhoneLamp, x % kLampPeriod == 0 ? Colour::LightGreen : Colour::Black);
    if (!WatchFrame(services, kWindowPace)) return false;
  }
  return true;
}

}  // namespace

void SitInCabin(Services& services) {
  const ImageArchive scenery(services.files, "flight");
  services.screen.Clear();
  services.screen.DrawSprite(services.LoadImage("cabin"), kCabinAt);
  for (const Announcement& announcement : kAnnouncements) SpokenCaption(services, announcement);

  // all_of stops at the first band that the player leaves, so the later ones are not even loaded.
  const bool watchedAll = std::ranges::all_of(kBands, [&](Band band) {
    return WatchScenery(services, scenery.Load(band.record), band.step);
  });
  // Stands before the early return, so the loop is ended for a player who leaves as well. That
  // player gets neither the last sound nor the wipe.
  services.sound.EndSoundLoop();
  if (!watchedAll) return;

  services.sound.WaitSoundEnd();
  PlayAirout1Sound(services);
  ClosingBoxWipe(services);
  services.sound.WaitSoundEnd();
}

}  // namespace krav::game
