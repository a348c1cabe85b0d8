/*
 * Handles the deals at the travel desk, the shop, the pawn shop and the show lounge. Most follow
 * one pattern: Accepts lets the staff speak and shows two buttons, a refusal goes to Resume, and a
 * deal changes a flag and the bankroll before the figure moves on. The payments do not look at the
 * bankroll, so the caller has to check that the guest can afford the price.
 */
#include "casino/shops.h"

#include <string>

#include "casino/books.h"
#include "casino/dialogs.h"
#include "casino/doors.h"
#include "common/effects/wipes.h"
#include "common/text/money_text.h"

namespace krav::casino {
namespace {

constexpr Character kYolanda = {"Yolanda", {128, 88}};
constexpr Character kHarriet = {"Harriet", {249, 93}};
constexpr Character kIan = {"Ian", {102, 86}};
constexpr Character kLaura = {"Laura", {105, 97}};
constexpr Character kFrank = {"Frank", {272, 84}};

constexpr Money kReturnTicketRefund = 100;
constexpr Money kWatchLoan = 500;
constexpr Money kShowPrice = 25;

// The tour counts its own scenes from 0.
constexpr Location kStartOfTour{};

constexpr int kShopCounter = 215;
constexpr Point kShowDoorway = {202, 65};
constexpr int kOfferTicks = 3;

struct Offer {
  Character speaker;
  std::string_view text;
  int mouthMoves;
  std::string_view yes;
  std::string_view no = "No thanks";
};

// The buttons come after the speech and a short pause, so the offer is heard before it can be
// answered.
bool Accepts(Hub& hub, const Offer& offer) {
  hub.Pause(kLookUpTicks);
  hub.Say(offer.speaker, offer.text, offer.mouthMoves);
  hub.Pause(kOfferTicks);
  return ChoiceButtons(hub.services, offer.yes, offer.no);
}

}  // namespace

Next SellReturnTicket(Hub& hub) {
  if (!Accepts(hub, {kYolanda, "$1OO for your airline ticket", 7, "Sell ticket", "Keep it"})) {
    return hub.Resume(Side::Right);
  }
  hub.adventure.ticketSold = true;
  hub.Receive(kReturnTicketRefund);
  // At the travel desk the left edge leads back to the doors outside, so a finished deal also
  // shows the guest out.
  return hub.LeaveBy(Side::Left);
}

Next BuyOneWayTicket(Hub& hub) {
  if (!Accepts(hub, {kYolanda, "One way ticket is $4OO", 5, "Buy ticket"})) {
    return hub.Resume(Side::Right);
  }
  // The same flag serves both deals: buying a one-way ticket undoes the sale of the return ticket.
  hub.adventure.ticketSold = false;
  hub.Pay(kOneWayFare);
  return hub.LeaveBy(Side::Left);
}

Next OfferLakeTour(Hub& hub) {
  if (!Accepts(hub, {kYolanda, "Lake Mead tour is $1OO", 5, "Take tour"})) {
    return hub.Resume(Side::Right);
  }
  ClosingBoxWipe(hub.services);
  hub.Pay(kTourPrice);
  // Fee and location are set before StartProgram because it saves the trip and does not return
  // when the tour starts.
  hub.services.state.location = kStartOfTour;
  // Called directly rather than through HandOver, so that the fee and the location can be put back
  // before the apology.
  hub.StartProgram("daytrip");

  // No tour, no fee.
  hub.Receive(kTourPrice);
  hub.services.state.location = Location::TravelDesk;
  return hub.ApologiseFor("daytrip");
}

// The number must be valid for both kBooks and bookFlags, which are indexed alike.
Next OfferBook(Hub& hub, int book) {
  const Money price = kBooks[book].price;
  ShowCaption(hub.services, std::string(kBooks[book].titleAndAuthor) + " " + FormatMoney(price));
  if (ChoiceButtons(hub.services, "Buy book", "No thanks")) {
    hub.WalkToCounter(kShopCounter);
    hub.Say(kHarriet, "It will be sent to your room", 7);
    hub.adventure.bookFlags[book] = true;
    hub.Pay(price);
  }
  return hub.Resume(Side::Left);
}

Next RefuseToSell(Hub& hub, std::string_view reason) {
  SpeakCaption(hub.services, kHarriet.name, reason, {MatchStaffPhrases});
  // The click still counts as a walk after the refusal.
  return Next::WalkToClick;
}

Next PawnWatch(Hub& hub) {
  if (!Accepts(hub, {kIan, "$5OO for your gold watch", 6, "Sell watch"})) {
    return hub.Resume(Side::Right);
  }
  hub.lifetime.watchPawned = true;
  hub.Receive(kWatchLoan);
  return hub.LeaveBy(Side::Right);
}

Next RedeemWatch(Hub& hub) {
  if (!Accepts(hub, {kIan, "$1,OOO for the gold watch", 6, "Buy watch"})) {
    return hub.Resume(Side::Right);
  }
  hub.lifetime.watchPawned = false;
  // The watch costs twice what was lent on it, so pawning and buying it back loses 500.
  hub.Pay(kWatchRedemption);
  return hub.LeaveBy(Side::Right);
}

Next BuyShowTicket(Hub& hub) {
  if (Accepts(hub, {kLaura, "$25 please", 7, "Buy ticket"})) {
    // This flag is not saved, so the ticket is lost once the guest goes off to a game.
    hub.showTicket = true;
    hub.Pay(kShowPrice);
  }
  return hub.Resume(Side::Right);
}

Next EnterShow(Hub& hub) {
  hub.Pause(kLookUpTicks);
  if (!hub.showTicket) {
    hub.Say(kFrank, "You need a ticket", 6);
    hub.Pause(kAfterthoughtTicks);
    return hub.Resume(Side::Right);
  }
  hub.Say(kFrank, "Go right in", 3);
  hub.Pause(kAfterthoughtTicks);
  StepThrough(hub, kShowDoorway);
  // The ticket is not taken here. It goes with the rest of the unsaved state when the revue
  // starts, and is still there if the start fails.
  return hub.HandOver("revue");
}

}  // namespace krav::casino
