// What five cards are called at the video poker machine, and what they pay.
#pragma once

#include <array>
#include <string_view>

#include "common/poker/card.h"
#include "services/chain_state.h"

namespace krav::video {

constexpr int kFullBet = 5;
constexpr Money kJackpot = 100'000;

// From left to right.
using MachineHand = std::array<Card, kHandSize>;

struct HandRating {
  int handScore = 0;          // a hand value without its kickers
  std::string_view handName;  // empty unless the hand pays
};

HandRating EvaluateMachineHand(const MachineHand& hand);

// Ten to ace from left to right wins the jackpot in place of any coins, whatever was bet.
bool IsSequentialRoyal(const MachineHand& hand);

int PayoutCoins(int handScore, int coinsBet);

}  // namespace krav::video
