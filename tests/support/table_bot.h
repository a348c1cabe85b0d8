// A player who sits at any poker table and chooses at random among what the screen offers.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "script/script_device.h"
#include "services/chance.h"

namespace krav {

class TableBot : public Script {
 public:
  // Thrown through the game when the next program is about to start.
  struct HandedOver {
    std::string program;
  };

  // Leaves the table after so many hands.
  TableBot(std::uint64_t seed, int hands) : chance_(seed), handsLeft_(hands) {}

  // Throws if a hand seems never to end.
  std::optional<std::string> NextCommand() override;
  void Note(const Happening& happening) override;

 private:
  void ChooseButton();
  void ChooseAmount(Point panel);
  // Every label comes up as often as it is listed. Those that are not offered are passed over.
  void ClickOneOf(std::vector<std::string_view> labels);
  void Click(Point at);

  Chance chance_;
  int handsLeft_;
  int clicksInHand_ = 0;
  std::deque<std::string> commands_;
  // What has appeared since the last command.
  std::vector<Happening> buttons_;
  std::optional<Point> selector_;
  bool selectsBet_ = false;
};

}  // namespace krav
