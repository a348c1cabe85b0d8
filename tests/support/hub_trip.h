// A player at large in the hotel, for tests that begin in the hub or pass through it. It knows the
// way to every place, and uses only the mouse and the arrow keys to get there.
#pragma once

#include <string_view>

#include "common/scenes/figure.h"
#include "support/playthrough.h"

namespace krav {

// Something to click in the hotel: where it is, and a pixel on it.
struct Hotspot {
  Location location;
  Point at;
};

namespace hotspot {

constexpr Hotspot kCheckIn = {Location::FrontDesk, {146, 98}};
constexpr Hotspot kCheckOut = {Location::FrontDesk, {258, 96}};
constexpr Hotspot kVideoPoker = {Location::VideoPoker, {252, 95}};
constexpr Hotspot kPokerRoom = {Location::PokerRoom, {74, 92}};
constexpr Hotspot kMagazine = {Location::PokerRoom, {54, 112}};
constexpr Hotspot kBlackjack = {Location::Blackjack, {230, 95}};
constexpr Hotspot kSatellite = {Location::SatelliteDesk, {187, 89}};
constexpr Hotspot kSlots = {Location::SatelliteDesk, {146, 105}};
constexpr Hotspot kSideGames = {Location::TournamentArea, {46, 90}};
constexpr Hotspot kChampionship = {Location::Registration, {168, 97}};
constexpr Hotspot kTicketCounter = {Location::TravelDesk, {128, 88}};
constexpr Hotspot kLakeTour = {Location::TravelDesk, {190, 62}};
constexpr Hotspot kPawnbroker = {Location::PawnShop, {102, 86}};
constexpr Hotspot kPawnedWatch = {Location::PawnShop, {104, 133}};
constexpr Hotspot kShowTickets = {Location::ShowLounge, {105, 97}};
constexpr Hotspot kShowDoor = {Location::ShowLounge, {224, 100}};
constexpr Hotspot kRecords = {Location::Room, {146, 98}};

}  // namespace hotspot

// Whatever does not go as the hotel's map says is thrown as a std::runtime_error.
class HubTrip {
 public:
  explicit HubTrip(Playthrough& game) : game_(game) {}

  // From anywhere in the hotel. A floor is found by trying them all, so the housekeeper is too.
  void GoTo(Location place);
  // Goes there and clicks it.
  void Use(Hotspot hotspot);
  // A button of the menu or the question on the screen.
  void Choose(std::string_view label) { game_.ClickText(label); }
  // Clicks away the result of the game that has just been left.
  void DismissSummary();

  void WalkOff(Side edge);
  // From the lobby of any floor. Floors count from 0, the casino, to 21.
  void Ride(int floor);
  // The player's figure must have been drawn since the last input.
  void OpenInventory();

 private:
  Location location() { return game_.state().location; }
  void Expect(Location place);
  void ReturnToRing();
  void GoAroundRing(Location place);
  void FindHallway(Location hallway);

  Playthrough& game_;
  bool upstairs_ = false;
};

}  // namespace krav
