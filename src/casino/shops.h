// Spending and raising money outside the games: the travel desk, the shop, the pawn shop and the
// show lounge.
#pragma once

#include <string_view>

#include "casino/hub.h"

namespace krav::casino {

constexpr Money kOneWayFare = 400;
constexpr Money kTourPrice = 100;
constexpr Money kWatchRedemption = 1'000;
// The show lounge takes no notice of a guest with less.
constexpr Money kLeastForShow = 100;

Next SellReturnTicket(Hub& hub);
Next BuyOneWayTicket(Hub& hub);
Next OfferLakeTour(Hub& hub);

// `book` counts in kBooks.
Next OfferBook(Hub& hub, int book);
Next RefuseToSell(Hub& hub, std::string_view reason);

Next PawnWatch(Hub& hub);
Next RedeemWatch(Hub& hub);

Next BuyShowTicket(Hub& hub);
Next EnterShow(Hub& hub);

}  // namespace krav::casino
