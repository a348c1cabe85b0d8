/*
 * Shows a payout coin by coin: each falls through three places, comes to rest at a random spot in
 * the tray, sounds and is counted off, and then the player's input is looked for. The pictures are
 * loaded when the tray is made, so Pour needs no disc. No money moves here; the caller has dealt
 * with it and only follows the count through showLeft.
 */
#include "common/machines/coin_tray.h"

#include "common/effects/effects.h"
#include "common/machines/fittings.h"

namespace krav {
namespace {

constexpr int kFallingCoinRecord = 4;
constexpr int kLyingCoinRecord = 5;

constexpr Point kFall[] = {{303, 265}, {303, 285}, {303, 305}};
constexpr Rect kChuteCover = {300, 255, 362, 282};
constexpr Duration kFallPace = std::chrono::milliseconds(18);

// The first coins stay under the chute, and the rest slide off them.
struct Scatter {
  int left;
  int width;
};
constexpr int kCoinsInFirstHeap = 24;
constexpr Scatter kFirstHeap = {275, 50};
constexpr Scatter kWholeTray = {250, 100};

}  // namespace

CoinTray::CoinTray(Services& services, TrayStyle style) : services_(services), style_(style) {
  const ImageArchive archive(services.files, kMachineArchive);
  fallingCoin_ = archive.Load(kFallingCoinRecord);
  lyingCoin_ = archive.Load(kLyingCoinRecord);
}

void CoinTray::Pour(int coins, const std::function<void(int)>& showLeft) {
  bool soundStarted = false;
  std::optional<Gesture> interruption;
  // No coins means no fall, but the closing pause still comes.
  for (int dropped = 0; dropped < coins && !interruption; ++dropped) {
    Fall();
    Land(dropped);
    PlayCoinDropSound(services_, soundStarted);
    showLeft(coins - dropped - 1);
    interruption = services_.input.PauseOrInput(kFallPace);
  }
  services_.sound.EndSoundLoop();
  // A key skips this last look at the tray, while a mouse press ends the pouring and still gets
  // the pause.
  if (!interruption || interruption->key == Key::None) services_.clock.PauseSeconds(1);
}

void CoinTray::Fall() {
  Screen& screen = services_.screen;
  for (const Point at : kFall) {
    const KeptArea behind(screen, Rect::At(at, fallingCoin_.size()));
    // The chute is copied before the coin is drawn and put back over it, so the coin seems to come
    // out from behind. At its first place, y 265, its top lies within the cover, which reaches
    // down to 282.
    const Picture cover = screen.ScreenToBuffer(kChuteCover);
    screen.DrawSprite(fallingCoin_, at);
    screen.BufferToScreen(cover, kChuteCover.topLeft());
    services_.clock.Pause(kFallPace);
    if (style_.ignoresKeysInFall) services_.input.ForgetKeys();
  }
}

void CoinTray::Land(int coinsInTray) {
  // Coins 0 to 23 are scattered over 50 pixels from x 275, and those from 24 on over 100 pixels
  // from x 250.
  const Scatter scatter = coinsInTray < kCoinsInFirstHeap ? kFirstHeap : kWholeTray;
  const int x = scatter.left + services_.chance.Below(scatter.width);
  services_.screen.DrawSprite(lyingCoin_, {x, style_.landingY});
}

}  // namespace krav
