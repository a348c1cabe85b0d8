// The ten entries of the record book's index.
#pragma once

#include <string_view>

#include "common/saves/game_result.h"
#include "services/screen.h"

namespace krav::vok {

// What stands beside the money on an entry's page.
enum class Measure { Hours, Entries, MoneyOnly };

struct Entry {
  std::string_view name;
  Cell at;
  Rect zone;
  // The games that it adds up.
  GameCode first;
  GameCode last;
  Measure measure = Measure::Hours;
  // On the entry's page, after and under its name.
  std::string_view aside;
  std::string_view subtitle;
};

constexpr Entry kIndex[] = {
    {"SLOTS", {8, 45}, {351, 56, 391, 63}, GameCode::Slots, GameCode::Slots},
    {"VIDEO POKER", {12, 45}, {351, 88, 441, 95}, GameCode::VideoPoker, GameCode::VideoPoker},
    {"\"21\"",
     {16, 45},
     {351, 120, 383, 127},
     GameCode::Blackjack,
     GameCode::Blackjack,
     Measure::Hours,
     " (Blackjack)"},
    {"POKER SUMMARY", {19, 45}, {351, 144, 440, 151}, GameCode::Holdem, GameCode::Stud},
    {"TEXAS HOLD'EM", {22, 50}, {390, 168, 496, 175}, GameCode::Holdem, GameCode::Holdem},
    {"OMAHA", {24, 50}, {390, 184, 430, 191}, GameCode::Omaha, GameCode::Omaha},
    {"7 CARD STUD", {26, 50}, {390, 200, 480, 207}, GameCode::Stud, GameCode::Stud},
    {"SATELLITES",
     {29, 45},
     {350, 224, 432, 231},
     GameCode::Satellite,
     GameCode::Satellite,
     Measure::Entries},
    {"WORLD CHAMPIONSHIP EVENT",
     {33, 45},
     {350, 256, 544, 263},
     GameCode::Championship,
     GameCode::Championship,
     Measure::Entries,
     "",
     "($1O,OOO Buy-in, No Limit Hold'em)"},
    {"ALL GAMING",
     {37, 45},
     {350, 288, 432, 295},
     GameCode::Slots,
     GameCode::Championship,
     Measure::MoneyOnly},
};

}  // namespace krav::vok
