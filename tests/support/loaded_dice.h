// Chance that gives the draws a test has chosen, and then repeats the last of them.
#pragma once

#include <algorithm>
#include <vector>

#include "services/chance.h"

namespace krav {

class LoadedDice : public Chance {
 public:
  LoadedDice(std::initializer_list<double> draws) : draws_(draws) {}

  double Random() override { return draws_[std::min(next_++, draws_.size() - 1)]; }

 private:
  std::vector<double> draws_;
  std::size_t next_ = 0;
};

}  // namespace krav
