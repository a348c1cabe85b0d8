// The three reels behind their windows.
#pragma once

#include "attractions/slot/pay_table.h"
#include "services/services.h"

namespace krav::slot {

class Reels {
 public:
  explicit Reels(Services& services)
      : services_(services), strip_(services.LoadImage("slotreel")) {}

  // Where the reels will come to rest, and in which turn of the strip each, drawn at the pull.
  struct Pull {
    std::array<int, kReels> stopTurns;
    Stops stops;
  };
  static Pull Draw(Chance& chance);
  // They come to rest from left to right.
  void Spin(const Pull& pull);

 private:
  void Advance(int reel);

  Services& services_;
  Picture strip_;
  // Until the first spin, the cabinet's own picture shows these.
  Stops reelPosition_ = {80, 10, 30};
};

}  // namespace krav::slot
