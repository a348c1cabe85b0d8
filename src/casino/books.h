// What there is to read: the shop's seven books, and the numbers by which the reading room knows
// the other texts.
#pragma once

#include <string_view>

#include "common/saves/trip.h"
#include "platform/geometry.h"

namespace krav::casino {

// A book's place in a picture: its click zone, and the pixels to paint over while it is not there.
struct BookSpot {
  Rect zone;
  Rect cover;
};

struct Book {
  std::string_view titleAndAuthor;
  Money price;
  int bookNumber;
  BookSpot inShop;
  BookSpot inRoom;
};

// In the order of a trip's book flags.
constexpr Book kBooks[kShopBooks] = {
    {.titleAndAuthor = "Omnibook, Barnet Tillman",
     .price = 50,
     .bookNumber = 4,
     .inShop = {{228, 84, 250, 96}, {114, 83, 125, 95}},
     .inRoom = {{146, 107, 186, 114}, {73, 107, 93, 114}}},
    {.titleAndAuthor = "Poker Essays, Lyle Hobbick",
     .price = 25,
     .bookNumber = 6,
     .inShop = {{146, 85, 163, 96}, {73, 83, 82, 95}},
     .inRoom = {{111, 110, 139, 116}, {55, 111, 70, 116}}},
    {.titleAndAuthor = "Winning Poker, Morris Pelligrew",
     .price = 30,
     .bookNumber = 2,
     .inShop = {{127, 85, 143, 96}, {63, 83, 72, 95}},
     .inRoom = {{175, 117, 204, 122}, {90, 117, 103, 123}}},
    {.titleAndAuthor = "Seven Card Stud, Pelligrew & Hobbick",
     .price = 30,
     .bookNumber = 7,
     .inShop = {{208, 85, 224, 96}, {103, 83, 112, 95}},
     .inRoom = {{78, 118, 107, 124}, {38, 118, 53, 124}}},
    {.titleAndAuthor = "Hold'em Poker, Morris Pelligrew",
     .price = 30,
     .bookNumber = 3,
     .inShop = {{167, 85, 182, 96}, {83, 83, 91, 95}},
     .inRoom = {{141, 117, 169, 122}, {72, 117, 86, 123}}},
    {.titleAndAuthor = "Gambling Theory, Lyle Hobbick",
     .price = 25,
     .bookNumber = 5,
     .inShop = {{187, 85, 202, 96}, {93, 83, 101, 95}},
     .inRoom = {{110, 120, 139, 125}, {55, 120, 70, 125}}},
    {.titleAndAuthor = "Omaha Holdem Poker, Hal Dernaway",
     .price = 15,
     .bookNumber = 1,
     .inShop = {{254, 85, 270, 96}, {127, 83, 135, 95}},
     .inRoom = {{68, 110, 97, 116}, {33, 110, 49, 116}}},
};

constexpr int kFirstArticle = 8;
constexpr int kWritersTips = 12;

}  // namespace krav::casino
