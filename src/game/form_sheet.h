// The registration form as it is printed: its lines, where they lie, and how they are drawn.
#pragma once

#include <optional>
#include <string_view>

#include "common/saves/players.h"
#include "services/services.h"

namespace krav::game {

// In the order in which the cursor visits them.
enum class Field { FirstName, LastName, Nickname, City, State, Sex, Age, Sounds, Voice };

struct FormLine {
  std::string_view label;
  Cell valueAt;
  int limit;                                  // characters
  std::string PlayerRecord::*text = nullptr;  // null for a choice among options
};

constexpr Rect kOkButton = {78, 178, 111, 198};
constexpr Rect kCancelButton = {190, 178, 254, 198};

const FormLine& LineOf(Field field);
// The field on whose line a click lies.
std::optional<Field> FieldAt(Point at);

// All but the fields.
void DrawBlankForm(Services& services);
void DrawLabel(Screen& screen, Field field);
enum class Cursor { Elsewhere, Here };
void DrawValue(Screen& screen, Field field, std::string_view value, Cursor cursor);
// Replaces the prompt that was there.
void ShowFieldPrompt(Screen& screen, std::string_view prompt);

}  // namespace krav::game
