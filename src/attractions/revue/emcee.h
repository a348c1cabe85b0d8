// The master of ceremonies, who has the stage before each act and after the last.
#pragma once

#include <initializer_list>
#include <string_view>

#include "attractions/revue/stage.h"

namespace krav::revue {

class Emcee {
 public:
  struct Line {
    std::string_view text;
    int mouthMoves = 0;
  };
  using Lines = std::initializer_list<Line>;

  Emcee(Services& services, Stage& stage);

  void Introduce(Lines lines);
  void BidFarewell(Lines lines);

 private:
  struct Entrance;

  void Appear(const Entrance& entrance, Lines lines);
  void EmceeSays(const Line& line, Point mouth);

  Services& services_;
  Stage& stage_;
  Picture picture_;
};

}  // namespace krav::revue
