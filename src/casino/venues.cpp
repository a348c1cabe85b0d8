/*
 * Leads from a table or desk to the program that plays the game. Ordinary games go through menus
 * for game and stake, offering just what the bankroll allows, while the tournament desks go by the
 * trip clock. A choice ends in Play, which leaves one number in the shared state and hands over.
 * Backing out of a menu ends in NeverMind.
 */
#include "casino/venues.h"

#include <span>
#include <string>
#include <vector>

#include "casino/dialogs.h"
#include "casino/trip_clock.h"
#include "common/table/cash.h"
#include "common/tournament/levels.h"

namespace krav::casino {
namespace {

constexpr Character kThomas = {"Thomas", {187, 89}};
constexpr Character kVictor = {"Victor", {46, 90}};
constexpr Character kPaula = {"Paula", {168, 97}};

constexpr int kSatelliteBigBlind = 50;
constexpr int kFirstStartingTable = 6;
constexpr int kLastStartingTable = 9;

struct Stake {
  std::string_view label;
  int stakeUnit;
};

struct StakeMenu {
  std::string_view subtitle;
  std::span<const Stake> stakes;  // rising
  int unitsNeeded;                // in the bankroll, for a stake to be offered
};

constexpr Stake kCoins[] = {{"$1", 1}, {"$5", 5}, {"$25", 25}};
constexpr Stake kMinimums[] = {{"$5 Minimum", 5}, {"$25 Minimum", 25}, {"$1OO Minimum", 100}};
constexpr Stake kLowLimits[] = {{"$1O-$2O", 10}, {"$2O-$4O", 20}};
constexpr Stake kHighLimits[] = {
    {"$3O-$6O", 30}, {"$5O-$1OO", 50}, {"$1OO-$2OO", 100}, {"$2OO-$4OO", 200}};

constexpr StakeMenu kCoinMenu = {"SELECT STAKES", kCoins, 1};

struct PokerGame {
  std::string_view label;
  std::string_view title;
  std::string_view program;
};

constexpr PokerGame kPokerGames[] = {
    {"Seven Stud", "S E V E N   C A R D   S T U D", "stud"},
    {"Texas Hold'em", "T E X A S   H O L D ' E M", "holdem"},
    {"Omaha Hold'em", "O M A H A   H O L D ' E M", "omaha"},
};

// Enters the same place again at its centre. Going through GoTo also holds that spot, so the arrow
// keys keep the figure there until the next click.
Next NeverMind(Hub& hub) { return hub.GoTo({hub.location(), Spot::Centre, hub.figure.facing()}); }

Next Play(Hub& hub, std::string_view program, int stakeUnit) {
  // The program finds its stake in the shared state, so this must come before the hand-over.
  hub.services.state.stakeUnit = stakeUnit;
  return hub.HandOver(program);
}

Next OfferStakes(Hub& hub, std::string_view title, const StakeMenu& menu,
                 std::string_view program) {
  std::vector<std::string> items;
  for (const Stake& stake : menu.stakes) {
    // The stakes rise, so those within reach are the first ones and a menu index also fits
    // menu.stakes. With 60 at the blackjack tables, 60 / 5 and 60 / 25 reach the one unit needed
    // and 60 / 100 does not, which leaves two items. In any other order the index could pick the
    // wrong stake.
    if (hub.bankroll() / stake.stakeUnit >= menu.unitsNeeded) items.emplace_back(stake.label);
  }
  const std::optional<int> choice = SelectMenu(hub.services, title, menu.subtitle, items);
  return choice ? Play(hub, program, menu.stakes[*choice].stakeUnit) : NeverMind(hub);
}

Next OfferPoker(Hub& hub, std::string_view title, std::string_view subtitle,
                std::span<const Stake> limits) {
  std::vector<std::string> items;
  for (const PokerGame& game : kPokerGames) items.emplace_back(game.label);
  const std::optional<int> choice = SelectMenu(hub.services, title, subtitle, items);
  if (!choice) return NeverMind(hub);
  const PokerGame& game = kPokerGames[*choice];
  // Each limit is offered when the bankroll holds kBuyInUnits of its stake unit, so a costlier
  // limit needs a larger bankroll.
  return OfferStakes(hub, game.title, {"SELECT LIMITS", limits, kBuyInUnits}, game.program);
}

}  // namespace

Next VideoPoker(Hub& hub) { return OfferStakes(hub, "V I D E O   P O K E R", kCoinMenu, "video"); }

Next SlotMachine(Hub& hub) {
  return OfferStakes(hub, "S L O T   M A C H I N E", kCoinMenu, "slot");
}

Next BlackjackTables(Hub& hub) {
  return OfferStakes(hub, "B L A C K J A C K", {"SELECT TABLE", kMinimums, 1}, "21");
}

Next MainPokerRoom(Hub& hub) {
  return OfferPoker(hub, "M A I N   P O K E R   R O O M", "SELECT GAME", kLowLimits);
}

Next SideGames(Hub& hub) {
  if (hub.tripHours <= kSideGamesClose) {
    return OfferPoker(hub, "T O U R N A M E N T   A R E A", "SELECT SIDE GAME", kHighLimits);
  }
  hub.Say(kVictor, "The tournament is in progress", 9);
  // Sets the held spot without moving the figure now; it takes effect when an arrow key leads to
  // the next place.
  hub.heldSpot = Spot::Centre;
  return Next::DrawScene;
}

// Neither tournament desk takes the entry fee: a tournament settles it when it ends.
Next SatelliteDesk(Hub& hub) {
  // A satellite can be entered up to and including 6.8 hours. At 7.2 the desk says that the last
  // one has started, and after 8 that the tournament itself has.
  if (hub.tripHours <= kLastSatelliteStarts) return Play(hub, "qualifr", kSatelliteBigBlind);
  if (hub.tripHours > kChampionshipStarts) {
    hub.Say(kThomas, "The tournament has started", 7);
  } else {
    hub.Say(kThomas, "Our last satellite", 4);
    hub.Say(kThomas, "has already started", 2);
  }
  return hub.Resume(Side::Left);
}

Next ChampionshipDesk(Hub& hub) {
  // The buttons appear when the hour and the bankroll both allow entry. Choosing to keep playing
  // ends in the same reply as having too little money.
  if (hub.tripHours >= kChampionshipStarts) {
    hub.Say(kPaula, "Sorry, the tournament has started", 8);
  } else if (hub.bankroll() >= kChampionshipBuyIn &&
             ChoiceButtons(hub.services, "Enter tournament", "Keep playing")) {
    const int tableNumber = hub.services.chance.RandomInt(kFirstStartingTable, kLastStartingTable);
    hub.Say(kPaula, "Good Luck", 2);
    // Here the stake unit carries the number of the starting table, 6 to 9, and not an amount of
    // money.
    return Play(hub, "intro", tableNumber);
  } else {
    hub.Say(kPaula, "The buy-in is $1O,OOO", 8);
  }
  return hub.Resume(Side::Right);
}

}  // namespace krav::casino
