/*
 * Turns a click in the hub into an action. For each click the current location's zones are listed
 * anew from the state of the hub, so what is for sale, lying about or affordable is decided at
 * that moment. The list is then searched from the front for an open zone under the click. The
 * figure walks to its place if the zone names one, and the zone's action decides what comes next.
 */
#include "casino/zones.h"

#include <functional>
#include <optional>
#include <vector>

#include "casino/books.h"
#include "casino/doors.h"
#include "casino/elevator.h"
#include "casino/finds.h"
#include "casino/hotel.h"
#include "casino/shops.h"
#include "casino/staff.h"
#include "casino/venues.h"
#include "casino/ways_out.h"
#include "common/tournament/levels.h"

namespace krav::casino {
namespace {

using Action = std::function<Next(Hub&)>;

// A closed zone does not block the click: the search goes on to the zones after it, and if none
// takes the click it becomes a walk. Entries that give no fourth value are open whatever the
// state.
struct Zone {
  Rect area;                   // as a SceneClick measures it
  std::optional<int> standAt;  // where the figure walks first
  Action action;
  bool open = true;
};

// Where two zones overlap, the earlier one wins.
using Zones = std::vector<Zone>;

constexpr std::nullopt_t kNoWalk = std::nullopt;
constexpr Rect kAnywhere = {-1, -1, 640, 200};

// The number is captured by copy, since the action runs after this function has returned.
Action Reading(int bookNumber) {
  return [=](Hub& hub) { return ReadText(hub, bookNumber); };
}

// Only the view is captured, not the text, so the reason must outlive the action. String literals
// do.
Action Refusal(std::string_view reason) {
  return [=](Hub& hub) { return RefuseToSell(hub, reason); };
}

// The refusals are open even to a player without money; a book's zone is open only while the book
// can be bought.
Zones ShopZones(const Hub& hub) {
  Zones zones = {
      {{176, 111, 213, 128}, kNoWalk, Refusal("You came to play poker!")},
      {{46, 83, 112, 96}, kNoWalk, Refusal("You need to keep a clear head!")},
      {{534, 84, 567, 104}, kNoWalk, Refusal("Bad for your health!")},
      {{443, 115, 462, 127}, kNoWalk, Refusal("You're too old for teddy bears")},
  };
  for (int book = 0; book < kShopBooks; ++book) {
    // A book already owned is closed, and a bankroll equal to the price is enough.
    const bool forSale = !hub.adventure.bookFlags[book] && hub.bankroll() >= kBooks[book].price;
    // `book` must be captured by copy: a reference to the loop variable would dangle by the time
    // the offer runs.
    const auto offer = [=](Hub& buyer) { return OfferBook(buyer, book); };
    zones.push_back({kBooks[book].inShop.zone, kNoWalk, offer, forSale});
  }
  return zones;
}

// The counterpart of ShopZones: the flag that closes a book in the shop opens it for reading here.
Zones RoomZones(const AdventureState& adventure) {
  Zones zones = {
      {{277, 96, 306, 100}, 140, LifetimeRecords},
      {{497, 110, 538, 114}, 250, ReadMagazine, adventure.magazineFound},
  };
  for (int book = 0; book < kShopBooks; ++book) {
    // Reading wants the book's own number, not its index in kBooks, while OfferBook in the shop
    // takes the index.
    zones.push_back({kBooks[book].inRoom.zone, 50, Reading(kBooks[book].bookNumber),
                     adventure.bookFlags[book]});
  }
  // The books lie on the bed.
  zones.push_back({{50, 104, 200, 129}, 40, GoToBed});
  return zones;
}

// A location without a case has no zones, so each click there is a walk. The flags and the
// bankroll are read once and hold for the whole list.
Zones ZonesOf(const Hub& hub) {
  const Money bankroll = hub.bankroll();
  const bool magazineLost = !hub.adventure.magazineFound;
  const bool ticketSold = hub.adventure.ticketSold;
  const bool watchPawned = hub.lifetime.watchPawned;

  switch (hub.location()) {
    case Location::Entrance:
      // With a single zone the outer braces are the list, the next pair the Zone and the innermost
      // its Rect.
      return {{{380, 83, 455, 120}, kNoWalk, LockedDoor}};
    case Location::FrontDesk:
      return {
          {{493, 88, 541, 108}, 220, CheckOutDesk},
          {{272, 88, 313, 107}, 110, CheckInDesk},
      };
    case Location::VideoPoker:
      return {
          {{247, 143, 255, 147}, 130, BusinessCardFound, hub.cardOnFloor},
          {{475, 80, 535, 114}, 230, VideoPoker, bankroll > 1},
          {{112, 78, 156, 103}, 35, AskZippyForGames},
          {{247, 44, 299, 63}, 35, AskZippyAboutScreen},
      };
    case Location::Elevators:
      return {{{267, 103, 279, 110}, 125, ElevatorRide}};
    case Location::PokerRoom:
      return {
          {{103, 108, 113, 121}, 50, MagazineFound, magazineLost},
          {{54, 72, 91, 122}, 40, AskXavierForComp, hub.compEarned},
          {{122, 80, 173, 106}, 40, MainPokerRoom, bankroll >= kLeastForPokerRoom},
          {{383, 86, 435, 109}, 165, AskGeorgeInPokerRoom},
          {{351, 46, 576, 86}, kNoWalk, HallOfFame},
      };
    case Location::Blackjack:
      return {{{436, 80, 483, 112}, 200, BlackjackTables, bankroll >= kLeastForBlackjack}};
    case Location::SatelliteDesk:
      return {
          {{357, 81, 395, 120}, 190, SatelliteDesk, bankroll >= kSatelliteFee},
          {{262, 93, 323, 135}, 125, SlotMachine, bankroll > 1},
      };
    case Location::TournamentArea:
      return {
          {{176, 101, 187, 113}, 70, MagazineFound, magazineLost},
          {{71, 81, 125, 107}, 50, SideGames, bankroll >= kLeastForSideGames},
          {{282, 38, 589, 88}, kNoWalk, PastChampions},
          {{323, 88, 379, 109}, 135, AskGeorgeInTournamentArea},
      };
    case Location::Registration:
      return {
          {{320, 88, 361, 109}, 125, ChampionshipDesk},
          {{175, 99, 186, 110}, 60, MagazineFound, magazineLost},
      };
    case Location::MillionDollars:
      return {
          {{209, 80, 268, 126}, kNoWalk, PrizeMoney},
          {{470, 80, 542, 122}, 240, SlotMachine, bankroll > 0},
      };
    case Location::ShopDoor:
      return {{{90, 63, 180, 141}, 50, EnterShop}};
    case Location::TravelAndPawnDoors:
      return {
          {{66, 63, 152, 141}, 40, EnterTravelDesk},
          {{351, 62, 443, 140}, 184, EnterPawnShop},
      };
    case Location::ShowDoor:
      return {{{269, 62, 361, 140}, 140, EnterShowLounge}};
    case Location::TravelDesk:
      return {
          {{234, 79, 282, 107}, 95, SellReturnTicket, !ticketSold},
          {{234, 79, 282, 107}, 95, BuyOneWayTicket, ticketSold && bankroll > kOneWayFare},
          {{320, 49, 440, 76}, 95, OfferLakeTour, bankroll >= kTourPrice},
      };
    case Location::Shop:
      return ShopZones(hub);
    case Location::PawnShop:
      return {
          {{184, 77, 228, 106}, 65, PawnWatch, !watchPawned},
          {{191, 129, 228, 137}, 65, RedeemWatch, watchPawned && bankroll > kWatchRedemption},
      };
    case Location::Hallway:
      return {{{162, 73, 255, 150}, 85, EnterRoom}};
    case Location::Room:
      return RoomZones(hub.adventure);
    case Location::ShowLounge:
      return {
          {{193, 88, 234, 109}, 70, BuyShowTicket, !hub.showTicket && bankroll > kLeastForShow},
          {{402, 64, 495, 142}, 200, EnterShow, bankroll >= kLeastForShow},
      };
    case Location::Restaurant:
      return {{{162, 76, 223, 101}, 50, AskNedForTable}};
    case Location::Buffet:
      return {
          {{118, 139, 140, 143}, kNoWalk, ChipsFound, hub.chipsOnFloor && hub.figure.x() < 75},
          {kAnywhere, kNoWalk, WilmaTurnsAway, !hub.compEarned},
      };
    case Location::MaidHallway:
      return {{{172, 87, 211, 114}, 50, HousekeeperTalk}};
    case Location::WritersPlace:
      return {
          {{472, 60, 500, 84}, 200, OrvallesRitual, !hub.tipsHeard},
          {{80, 102, 114, 108}, 25, Reading(kWritersTips)},
      };
  }
  return {};
}

}  // namespace

Next DispatchClick(Hub& hub, SceneClick click) {
  // The list lives until the loop ends, so the action may change the hub without disturbing the
  // zone it was called from.
  for (const Zone& zone : ZonesOf(hub)) {
    if (!zone.open || !click.hits(zone.area)) continue;
    // Whether the zone is open was settled before this walk and is not checked again after it.
    if (zone.standAt) hub.WalkToCounter(*zone.standAt);
    return zone.action(hub);
  }
  return Next::WalkToClick;
}

}  // namespace krav::casino
