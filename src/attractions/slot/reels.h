// The three reels behind their windows.
#pragma once

#include "attractions/slot/pay_table.h"
#include "services/services.h"

namespace krav::slot {

class Reels {
 public:
  explicit Reels(Services& services)
      : services_(services), strip_(services.LoadImage("slotreel")) {}

  // They come to rest from left to right. Returns where.
  Stops Spin(Chance& chance);

 private:
  void Advance(int reel);

  Services& services_;
  Picture strip_;
  // Until the first spin, the cabinet's own picture shows these.
  Stops reelPosition_ = {80, 10, 30};
};

}  // namespace krav::slot
