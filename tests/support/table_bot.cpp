/*
 * Plays a table by clicking on what the screen offers. Note gathers the labels and the amount
 * panel as they are drawn. When no click is waiting, NextCommand chooses from them, an open panel
 * before buttons, and clicks at a fixed place if there is neither. The start of another program
 * ends the run by an exception.
 */
#include "support/table_bot.h"

#include <algorithm>
#include <stdexcept>

#include "support/commands.h"
#include "support/missing_sound.h"
#include "support/selector.h"

namespace krav {
namespace {

constexpr int kButtonLabelY = 227;
constexpr int kEndlessHand = 500;

using namespace selector;

}  // namespace

std::optional<std::string> TableBot::NextCommand() {
  if (commands_.empty()) {
    // Counts choices rather than commands, and starts again whenever the choice begins with Deal.
    if (++clicksInHand_ > kEndlessHand) throw std::runtime_error("The hand does not end");
    if (selector_) {
      ChooseAmount(*selector_);
    } else if (!buttons_.empty()) {
      ChooseButton();
    } else {
      Click({320, 300});
    }
  }
  buttons_.clear();
  selector_.reset();
  selectsBet_ = false;

  std::string command = std::move(commands_.front());
  commands_.pop_front();
  return command;
}

void TableBot::Note(const Happening& happening) {
  using enum Happening::Kind;
  ExpectNoMissingSound(happening);
  if (happening.kind == Program) throw HandedOver{happening.name};
  if (happening.kind == Picture && happening.name == "amt") selector_ = happening.at;
  if (happening.kind != Text) return;
  if (happening.at.y == kButtonLabelY) buttons_.push_back(happening);
  if (happening.name.ends_with("TO BET") || happening.name.ends_with("TO RAISE")) {
    selectsBet_ = true;
  }
}

void TableBot::ChooseButton() {
  const std::string& first = buttons_.front().name;
  if (first == "Deal") {
    clicksInHand_ = 0;
    // Goes down each time Deal is offered, even if a new deck or chips are chosen then.
    if (--handsLeft_ <= 0) return ClickOneOf({"Cash in", "Break"});
    if (chance_.OneIn(30)) return ClickOneOf({"New deck", "Buy chips"});
    return ClickOneOf({"Deal"});
  }
  // With all three on offer it folds one time in six, and without Raise one in four.
  if (first == "Fold") return ClickOneOf({"Fold", "Call", "Call", "Call", "Raise", "Raise"});
  Click(chance_.Pick(buttons_).at);
}

// It buys as few chips as it may, so as to be all in often.
void TableBot::ChooseAmount(Point panel) {
  constexpr Point kFiddles[] = {kMinimum, kMinus, kPlus, kPlus, kPlus, kPlus, kMaximum};
  Click(panel + (selectsBet_ ? chance_.Pick(kFiddles) : kMinimum));
  Click(panel + (selectsBet_ && chance_.OneIn(8) ? kCancel : kOk));
}

void TableBot::ClickOneOf(std::vector<std::string_view> labels) {
  const auto find = [&](std::string_view label) {
    return std::ranges::find(buttons_, label, &Happening::name);
  };
  // At least one label must be left, since one is picked and found again below.
  std::erase_if(labels, [&](std::string_view label) { return find(label) == buttons_.end(); });
  Click(find(chance_.Pick(labels))->at);
}

void TableBot::Click(Point at) { commands_.push_back(ClickCommand(at)); }

}  // namespace krav
