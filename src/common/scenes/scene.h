// What all the walking scenes have in common: where the picture hangs, and how a click is measured.
#pragma once

#include <string_view>

#include "services/services.h"

namespace krav {

constexpr Point kSceneCorner = {23, 10};

// The archive of the hotel's scenes.
constexpr std::string_view kHotelArchive = "casino";

// Switches to the scene mode and shows the picture alone.
void ShowScenePicture(Screen& screen, const Picture& picture);
// The same for the front of the terminal, where a trip begins and ends.
void ShowAirport(Services& services);

// Moves a band as wide as the screen sideways. What leaves at one edge comes back at the other.
void RollBand(Screen& screen, Rect band, int rightwards);

// Draws only as much of a picture as falls inside a window on the screen.
void DrawWithin(Screen& screen, Rect window, const Picture& picture, Point at);

// A place in a scene as its click zones measure it: two units to a pixel across, one down.
struct SceneClick {
  Point at;

  SceneClick(const ChainState& state, Point press) : at{press.x * state.mouseXScale, press.y} {}

  Point pixel() const { return {at.x / 2, at.y}; }
  bool hits(Rect zone) const { return zone.surrounds(at); }
};

}  // namespace krav
