// The map of the hotel: each location's picture, and where its two edges lead.
#pragma once

#include <optional>

#include "casino/floors.h"
#include "common/scenes/figure.h"
#include "services/location.h"

namespace krav::casino {

// Where the figure stands on coming in, by its x.
enum class Spot {
  LeftEnd = Figure::kLeftEnd,
  Doorway = 80,
  Centre = Figure::kCentre,
  RightEnd = Figure::kRightEnd,
};

struct Entry {
  Location location;
  Spot spot;
  Side facing;

  friend bool operator==(Entry, Entry) = default;
};

constexpr Entry FromLeft(Location location) { return {location, Spot::LeftEnd, Side::Right}; }
constexpr Entry FromRight(Location location) { return {location, Spot::RightEnd, Side::Left}; }

// The elevator lobby is one location on all floors. These decide what lies beside it.
struct Floors {
  Floor currentFloor = kCasinoFloor;
  std::optional<Floor> roomFloor;
  std::optional<Floor> maidFloor;
};

bool IsInHotel(Location location);
// Its record in the hotel's archive.
int PictureRecord(Location location);

// Whether a location belongs to the ring on the casino level, and its neighbour there.
bool IsOnRing(Location location, Floor floor);
Entry RingNeighbour(Location location, Side edge);

// None for a closed edge.
std::optional<Entry> ExitOf(Location location, Side edge, const Floors& floors);

}  // namespace krav::casino
