// The theatre: its lights, its curtain, and whoever stands behind that.
#pragma once

#include "services/services.h"

namespace krav::revue {

// Thrown by a moving curtain when the player presses Esc.
struct WalkedOut {};

// A performer's picture and its place.
struct Pose {
  Picture picture;
  Point at;
};

class Stage {
 public:
  explicit Stage(Services& services);

  void OpenHouse();
  void HouseLightsDown();
  void HouseLightsUp();

  // The spotlight is painted into the pictures in light blue, and put out through the palette.
  void SpotlightOn();
  void SpotlightOff();

  // On the house's own backdrop, unless the act brings its scenery.
  void CurtainUp(const Pose& pose) { CurtainUp(pose, backdrop_); }
  void CurtainUp(const Pose& pose, const Picture& scenery);
  void CurtainDown();
  // The performer's next pose takes the place of the last.
  void Show(const Pose& pose);
  // The wait before the curtain next rises.
  void ChangeScenery();

 private:
  void LetPlayerLeave();

  Services& services_;
  Screen& screen_;
  Picture house_;
  Picture backdrop_;
  Picture emptyStage_;
};

}  // namespace krav::revue
