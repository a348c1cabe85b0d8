#include "common/scenes/figure.h"

#include <array>
#include <cstdlib>
#include <utility>

#include "common/saves/installation.h"

namespace krav {
namespace {

constexpr int kTop = 83;
constexpr Size kSize = {36, 72};
constexpr int kStride = 7;
constexpr int kMiddle = 14;
constexpr int kFrameCount = 12;

// The records of the figure's archive that face one way, and where the pocket lies in them.
struct Poses {
  int turning;
  int standing;
  std::array<int, 6> walking;
  Rect pocket;
};

constexpr Poses kLeftPoses = {1, 2, {3, 4, 2, 5, 6, 2}, {9, 32, 12, 36}};
constexpr Poses kRightPoses = {7, 8, {9, 10, 8, 11, 12, 8}, {19, 32, 22, 36}};

const Poses& PosesFacing(Side side) { return side == Side::Left ? kLeftPoses : kRightPoses; }

}  // namespace

Figure::Figure(Services& services, bool female)
    : services_(services), walkDelay_(ReadWalkDelay(services.files)) {
  const ImageArchive archive(services.files, female ? "female" : "male",
                             {"ERROR Opening sprite FILE", ImageArchive::kUsualComplaints.read});
  for (int record = 1; record <= kFrameCount; ++record) frames_.push_back(archive.Load(record));
}

const Picture& Figure::profile() const { return frames_[kLeftPoses.standing - 1]; }

void Figure::Appear(Foreground foreground) {
  foreground_ = std::move(foreground);
  Show(PosesFacing(facing_).standing);
}

void Figure::Vanish() { services_.screen.BufferToScreen(background_, backgroundAt_); }

void Figure::FaceCounter() { Step(kLeftPoses.turning); }

bool Figure::Walk(Side way, int target, int rightEnd) {
  const Poses& poses = PosesFacing(way);
  if (std::exchange(facing_, way) != way) Step(poses.turning);

  const int forward = way == Side::Right ? 1 : -1;
  const auto stillToGo = [&] { return (target - x_) * forward; };
  do {
    for (const int record : poses.walking) {
      x_ += kStride * forward;
      if (way == Side::Left ? x_ <= kLeftEnd : x_ > rightEnd) return false;
      if (stillToGo() < 0) break;
      Step(record);
    }
  } while (stillToGo() > 0);
  Step(poses.standing);
  return true;
}

int Figure::TargetOf(SceneClick click) { return click.pixel().x - kMiddle; }

std::optional<Side> Figure::WayTo(int target) const {
  if (std::abs(target - x_) <= kStride) return std::nullopt;
  return target < x_ ? Side::Left : Side::Right;
}

bool Figure::PocketHit(SceneClick click) const {
  return (PosesFacing(facing_).pocket + Point{x_, kTop}).contains(click.pixel());
}

void Figure::Show(int record) {
  Screen& screen = services_.screen;
  backgroundAt_ = {x_, kTop};
  background_ = screen.ScreenToBuffer(Rect::At(backgroundAt_, kSize));
  screen.DrawSprite(frames_[record - 1], backgroundAt_);
  foreground_();
  services_.clock.DelayLoop(walkDelay_);
}

void Figure::Step(int record) {
  Vanish();
  Show(record);
}

}  // namespace krav
