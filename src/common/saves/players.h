// The list of registered players, players.dat. A player's number is their place in it, from 1.
#pragma once

#include <string>
#include <vector>

#include "services/files.h"

namespace krav {

constexpr int kMaxPlayers = 6;

// The texts have no trailing blanks.
struct PlayerRecord {
  std::string firstName;
  std::string lastName;
  std::string nickname;
  std::string city;
  std::string state;
  std::string sex;
  std::string age;

  bool female() const { return sex == "F"; }
  std::string name() const { return firstName + " " + lastName; }
  // With the nickname, if there is one, in quotes between the two names.
  std::string fullName() const;
  // As in "Reno, Nevada". The form lets a player leave out either or both.
  std::string home() const;

  friend bool operator==(const PlayerRecord&, const PlayerRecord&) = default;
};

// Empty while nobody is registered.
std::vector<PlayerRecord> ReadPlayers(const Files& files);
// It is a fatal error if there is no such player.
PlayerRecord ReadPlayerRecord(const Files& files, int playerNumber);
// A list of nobody leaves no file.
void WritePlayers(Files& files, const std::vector<PlayerRecord>& players);

// Removes a player with all their files, and moves every later player one number down, all in one
// step.
void DeletePlayer(Files& files, int playerNumber);

}  // namespace krav
