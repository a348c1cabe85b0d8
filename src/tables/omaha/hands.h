// What four hole cards are worth, when a hand is exactly two of them and three from the board.
#pragma once

#include "common/poker/hand_eval.h"

namespace krav::omaha {

constexpr int kHoleCards = 4;

// Before the flop: the sum of the hold'em groups of every two cards. Lower is better, from about
// -10 to 54.
int OmahaStartScore(const Cards& hole);

// With a board of three to five cards. The pick counts the hole cards first.
Rating BestOmahaHand(const Cards& hole, const Cards& board);

}  // namespace krav::omaha
