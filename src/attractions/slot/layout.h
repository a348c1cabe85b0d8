// The slot machine's cabinet: where its pictures, meters and controls are.
#pragma once

#include "attractions/slot/pay_table.h"
#include "common/machines/cabinet.h"

namespace krav::slot {

// A click counts anywhere in `zone`, but `face` is the part shown pushed in. The zone may reach
// higher: the spin button's starts at row 245, its face at 252. `key` must be a capital, because
// the typed key is turned into one before the two are compared.
struct Control {
  Rect zone;
  char key;
  Rect face;
};

constexpr Control kSpinButton = {{357, 245, 416, 268}, 'S', {356, 252, 416, 268}};
constexpr Control kOneCoinButton = {{238, 245, 295, 268}, 'O', {237, 252, 296, 268}};
constexpr Control kPlayThreeButton = {{298, 245, 356, 268}, 'P', {297, 252, 357, 268}};
constexpr Control kCashButton = {{161, 254, 220, 268}, 'C', {160, 252, 221, 268}};

constexpr Rect kHandleZone = {498, 135, 560, 296};
// The upright handle and the pulled one are both drawn from this corner, so their pictures must
// line up here.
constexpr Point kHandleSpot = {498, 137};

constexpr Colour kPanelColour = Colour::Red;
constexpr Ink kMeterInk = {Colour::Yellow, kPanelColour};
// It shows the coin value, and for a moment each win.
constexpr Rect kMessagePanel = {248, 237, 391, 247};
constexpr Point kMessageMiddle = {320, 239};

inline constexpr PlacedPicture kBody[] = {{"slot_ul", {140, 42}},
                                          {"slot_ur", {308, 42}},
                                          {"slot_ll", {140, 167}},
                                          {"slot_lr", {298, 167}},
                                          {"slothan1", kHandleSpot}};
inline constexpr PlacedPicture kOnTheCounter[] = {{"coincup", {55, 225}}, {"ashtray", {530, 300}}};

// betDelay is also a DelayLoop count for the machine itself, after a full bet and after each spin,
// so a change alters those pauses too.
inline constexpr CabinetStyle kCabinet = {
    .gameCode = GameCode::Slots,
    .look = {.lightRecord = 1, .lightAt = {302, 0}, .body = kBody, .onTheCounter = kOnTheCounter},
    .fullBet = kFullBet,
    .buyInLimit = 100,
    .coinValueMiddle = kMessageMiddle,
    .coinValueInk = {Colour::White, kPanelColour},
    .creditMeter = {{434, 230, 481, 237}, kMeterInk},
    .betMeter = {{434, 207, 481, 214}, kMeterInk},
    .creditDelay = 150,
    .betDelay = 1000,
    .tray = {.landingY = 307, .ignoresKeysInFall = true},
};

// The glass starts at {302, 0}, the same corner as lightAt in kCabinet, so the two must move
// together.
constexpr Light kLight = {.glass = {302, 0, 332, 7},
                          .gleam = {315, 0, 318, 7},
                          .dim = Colour::Red,
                          .bright = Colour::LightRed};

}  // namespace krav::slot
