// Cashed coins falling from a machine's chute into its tray.
#pragma once

#include "services/services.h"

namespace krav {

struct TrayStyle {
  int landingY = 0;
  // Then a key cuts the show short only if it comes as a coin lands.
  bool ignoresKeysInFall = false;
};

class CoinTray {
 public:
  CoinTray(Services& services, TrayStyle style);

  // Drops coins until they are all out or the player has seen enough. `showLeft` is told how many
  // remain after each.
  void Pour(int coins, const std::function<void(int)>& showLeft);

 private:
  void Fall();
  void Land(int coinsInTray);

  Services& services_;
  TrayStyle style_;
  Picture fallingCoin_;
  Picture lyingCoin_;
};

}  // namespace krav
