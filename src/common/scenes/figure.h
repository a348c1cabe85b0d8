// The player's figure, which walks to the left and right through a scene.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "common/scenes/scene.h"

namespace krav {

enum class Side { Left, Right };

class Figure {
 public:
  // The range of the figure's left edge.
  static constexpr int kLeftEnd = 10;
  static constexpr int kRightEnd = 275;
  // From the left end, a target no further right than this leads out of the scene.
  static constexpr int kLeftExitTarget = 22;
  // Where the figure stands in a scene that it enters by neither edge, as after a game.
  static constexpr int kCentre = 150;

  // Draws whatever stands in front of the figure.
  using Foreground = std::function<void()>;

  Figure(Services& services, bool female);

  int x() const { return x_; }
  Side facing() const { return facing_; }
  // Standing and facing left, for whoever must draw the figure off its path.
  const Picture& profile() const;

  // Neither draws.
  void Place(int x) { x_ = x; }
  void Face(Side side) { facing_ = side; }

  // Puts the figure, standing, into a scene that has just been drawn without it.
  void Appear(Foreground foreground = [] {});
  void Vanish();
  void FaceCounter();

  // Walks until the target is reached or just passed. False if the scene ends first, on the left at
  // kLeftEnd and on the right beyond `rightEnd`.
  bool Walk(Side way, int target, int rightEnd = kRightEnd);

  // The target that brings the figure's middle under a click.
  static int TargetOf(SceneClick click);
  // None for a target within one stride.
  std::optional<Side> WayTo(int target) const;
  bool PocketHit(SceneClick click) const;

 private:
  void Show(int record);
  void Step(int record);

  Services& services_;
  int walkDelay_;
  std::vector<Picture> frames_;
  int x_ = kLeftEnd;
  Side facing_ = Side::Right;
  Foreground foreground_;
  Picture background_;
  Point backgroundAt_;
};

}  // namespace krav
