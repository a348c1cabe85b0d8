// What both coin machines are built from: the room they stand in, meters, buttons and the light.
#pragma once

#include <functional>
#include <span>
#include <string_view>

#include "services/services.h"

namespace krav {

// The archive of the machines' small pictures.
constexpr std::string_view kMachineArchive = "misc";

struct PlacedPicture {
  std::string_view name;
  Point at;
};

struct MachineLook {
  int lightRecord = 0;
  Point lightAt;
  std::span<const PlacedPicture> body;
  std::span<const PlacedPicture> onTheCounter;
};

// Takes over the screen, and stands the machine on the counter beside its neighbour.
void DrawMachine(Services& services, const MachineLook& look);

// A number that stands at the right of its window.
struct Meter {
  Rect window;
  Ink ink;
  int leastLength = 4;

  void Show(Screen& screen, int number) const;
};

// Sinks a button for a moment.
void PushButton(Services& services, Rect face);

// The light on top, which tells the whole room of a big win.
struct Light {
  Rect glass;
  Rect gleam;
  Colour dim;
  Colour bright;
};
constexpr int kBigWin = 100;

// `alarm` is called over and over, to keep a sound going.
void FlashLight(
    Services& services, const Light& light, const std::function<void()>& alarm = [] {});

inline bool Clicks(const Gesture& gesture, Rect zone) {
  return gesture.left && zone.surrounds(gesture.at);
}

}  // namespace krav
