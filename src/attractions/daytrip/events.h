// What answers to a click at the lake: the trash can, the two sunbathers and their radio.
#pragma once

#include <optional>

#include "common/scenes/scene.h"

namespace krav::daytrip {

// By their records in the tour's archive.
enum class Scene { Landing = 1, Beach = 2, Robbery = 3 };

// Nothing happens twice in a row. Susie and the trash can count as the same thing.
enum class TourEvent { Radio, KellyTeases, KellyScolds, SusieOrTrashCan };

class Events {
 public:
  Events(Services& services, bool female) : services_(services), female_(female) {}

  void Answer(Scene scene, SceneClick click);

 private:
  // False if it was also the last thing that happened.
  bool Begin(TourEvent event);
  void SearchTrashCan();
  void PlayRadio();

  Services& services_;
  bool female_;
  std::optional<TourEvent> lastTourEvent_;
  bool bagFound_ = false;
};

// What a search of the trash can turns up for a draw below kTrashCanDraws.
constexpr int kTrashCanDraws = 50;
constexpr int kLuckiestDraw = 37;
constexpr Money CashInTrashCan(int draw) {
  if (draw == kLuckiestDraw) return 1'000;
  return draw < kTrashCanDraws / 2 ? 100 : 0;
}

void Say(Services& services, std::string_view speaker, std::string_view text);

}  // namespace krav::daytrip
