// The video poker machine's own screen: five cards, and the lines of text around them.
#pragma once

#include <string_view>

#include "common/poker/card.h"
#include "services/services.h"

namespace krav::video {

constexpr Colour kScreenColour = Colour::Green;
constexpr Ink kScreenInk = {Colour::LightRed, kScreenColour};

// Card positions are counted from 0, at the left.
class Display {
 public:
  // Switches the screen on, with five cards face down.
  explicit Display(Services& services);

  void DrawCardBack(int position);
  void DrawMachineCard(int position, Card card);
  // For a jack, queen or king. Drawing the card again opens the eye.
  void DrawWink(int position, Card card);
  void ShowHeld(int position, bool held);

  // Each of these replaces what its line held, so an empty text clears the line.
  void ShowPrompt(std::string_view text);
  void ShowHandName(std::string_view name, Colour colour);

  void ShowWin(int coins);
  void ClearForDeal();
  // Stays until the player clicks.
  void AnnounceJackpot();

 private:
  void DrawRecord(int record, Point at);

  Services& services_;
  Screen& screen_;
  ImageArchive pictures_;
};

}  // namespace krav::video
