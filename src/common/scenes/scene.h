// What all the walking scenes have in common: where the picture hangs, and how a click is measured.
#pragma once

#include "services/services.h"

namespace krav {

constexpr Point kSceneCorner = {23, 10};

// Switches to the scene mode and shows the picture alone.
void ShowScenePicture(Screen& screen, const Picture& picture);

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
