// The video poker cabinet: where its pictures, meters and buttons are.
#pragma once

#include "attractions/video/display.h"
#include "attractions/video/pay_table.h"
#include "common/machines/cabinet.h"

namespace krav::video {

// The four pieces meet as quarters, with left edges at 140 and 317 and tops at 15 and 174. Moving
// the cabinet means shifting them together with the light, meters, buttons and card zones, which
// are all absolute positions.
inline constexpr PlacedPicture kBody[] = {
    {"vid_ul", {140, 15}}, {"vid_ur", {317, 15}}, {"vid_ll", {140, 174}}, {"vid_lr", {317, 174}}};
inline constexpr PlacedPicture kOnTheCounter[] = {{"coincup", {40, 225}}, {"ashtray", {530, 282}}};

inline constexpr CabinetStyle kCabinet = {
    .gameCode = GameCode::VideoPoker,
    .look = {.lightRecord = 2, .lightAt = {301, 0}, .body = kBody, .onTheCounter = kOnTheCounter},
    .fullBet = kFullBet,
    .buyInLimit = 200,
    .coinValueMiddle = {469, 149},
    .coinValueInk = {Colour::Yellow, kScreenColour},
    .creditMeter = {{327, 236, 374, 243}, kScreenInk},
    .betMeter = {.window = {190, 236, 205, 243}, .ink = kScreenInk, .leastLength = 2},
    .creditDelay = 250,
    .betDelay = 250,
    .tray = {.landingY = 308},
};

// The gleam is a strip two columns wide in the middle of the glass and as tall as it, from 5 to
// 14.
constexpr Light kLight = {.glass = {301, 5, 330, 14},
                          .gleam = {314, 5, 315, 14},
                          .dim = Colour::LightMagenta,
                          .bright = Colour::Yellow};

// A click a little above a button counts too.
struct Button {
  int left;
  int right;

  // The zone starts 15 rows above the face and shares its other three edges.
  constexpr Rect zone() const { return {left, 237, right, 269}; }
  constexpr Rect face() const { return {left, 252, right, 269}; }
};

constexpr Button kCashOutButton = {147, 180};
constexpr Button kHoldButtons[kHandSize] = {
    {182, 215}, {217, 250}, {252, 285}, {287, 320}, {322, 355}};
constexpr Button kDealDrawButton = {358, 405};
constexpr Button kBetMaxButton = {408, 454};
constexpr Button kBetOneButton = {457, 493};

// Listed by card position, like the hold buttons. No two zones overlap, and the cards end at 223,
// above the button zones at 237. ChooseHolds tests every position for one click and relies on this
// to toggle a single hold.
constexpr Rect kCardZones[kHandSize] = {{167, 180, 207, 223},
                                        {209, 180, 250, 223},
                                        {253, 180, 293, 223},
                                        {295, 180, 337, 223},
                                        {338, 180, 380, 223}};

}  // namespace krav::video
