/*
 * Lets the player edit a copy of a Registration, one field at a time, and returns it if accepted.
 * Fill draws the form and then calls Visit for field after field; Visit runs the editor for that
 * field and hands back the next field or a verdict. The three editors pass each gesture to WayOut
 * first and treat it as input only if it does not leave the field. Nothing here is saved, so
 * cancelling simply drops the copy.
 */
#include "game/registration_form.h"

#include <utility>
#include <variant>

#include "common/dialogs/button.h"
#include "common/effects/effects.h"
#include "common/text/money_text.h"
#include "game/form_sheet.h"
#include "platform/ascii.h"

namespace krav::game {
namespace {

constexpr Point kPointerAt = {200, 160};
// Indexed by SoundsMode, so the names must keep its order; their number also sets how far + and -
// cycle.
constexpr std::string_view kSoundModeNames[] = {"None", "Digitized", "PC Speaker"};

enum class Verdict { Accepted, Cancelled };
// Where the form goes when a field is left.
using Next = std::variant<Field, Verdict>;

// The other letters stay as they were typed, for the sake of every McCoy.
std::string CapitalizeText(std::string text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (IsLetter(text[i]) && (i == 0 || text[i - 1] == ' ')) text[i] = UpperCaseKey(KeyOf(text[i]));
  }
  return text;
}

std::string AfterTyping(std::string text, Key key, int limit) {
  const char typed = CharacterOf(key);
  if (key == Key::Backspace && !text.empty()) {
    text.pop_back();
  } else if (std::ssize(text) < limit && (IsLetter(typed) || IsDigit(typed) || typed == ' ')) {
    text += typed;
  }
  // Done to the whole text after each key, so a typed m becomes the M that the Sex field asks for.
  return CapitalizeText(ZeroToLetterO(text));
}

// 1 for plus and -1 for minus, shifted or not, and otherwise 0.
int StepOf(char typed) {
  if (typed == '+' || typed == '=') return 1;
  return typed == '-' || typed == '_' ? -1 : 0;
}

// Adding the count keeps the sum from going negative: with 9 fields, a step back from 0 gives 8,
// and a step on from 8 gives 0.
int Cycled(int value, int step, int count) { return (value + step + count) % count; }

class Form {
 public:
  Form(Services& services, Registration start) : services_(services), form_(std::move(start)) {}

  std::optional<Registration> Fill() {
    DrawBlankForm(services_);
    for (int index = 0; index < fieldCount(); ++index) {
      DrawLabel(services_.screen, Field{index});
      Show(Field{index}, Cursor::Elsewhere);
    }
    Next next = Field::FirstName;
    while (const Field* field = std::get_if<Field>(&next)) next = Visit(*field);
    if (next == Next{Verdict::Cancelled}) return std::nullopt;
    return form_;
  }

 private:
  // Without a sound board there is no voice to set.
  int fieldCount() const {
    // Nine fields with a board and eight without, which works because Voice is the last of them.
    return static_cast<int>(services_.state.soundBoardPresent ? Field::Voice : Field::Sounds) + 1;
  }

  std::string ValueOf(Field field) const {
    if (field == Field::Voice) return std::to_string(form_.sound.voiceVolume);
    // Sounds and Voice have a null member pointer, so both must be kept away from this
    // dereference.
    if (field != Field::Sounds) return form_.player.*LineOf(field).text;
    return std::string(kSoundModeNames[static_cast<int>(form_.sound.soundsMode)]);
  }

  void Show(Field field, Cursor cursor) {
    DrawValue(services_.screen, field, ValueOf(field), cursor);
  }

  Next Visit(Field field) {
    const Next next = field == Field::Sounds  ? EditSounds()
                      : field == Field::Voice ? EditVoice()
                                              : EditTextField(field);
    Show(field, Cursor::Elsewhere);
    ShowFieldPrompt(services_.screen, "");
    return next;
  }

  // Where a gesture leads, if it leaves the field.
  std::optional<Next> WayOut(Field field, const Gesture& gesture) {
    const int index = static_cast<int>(field);
    if (gesture.key == Key::Esc || gesture.right) return Verdict::Cancelled;
    if (gesture.key == Key::Up) {
      // Up from the first field wraps round to Voice if there is a board, and otherwise stays put.
      return field == Field::FirstName && !services_.state.soundBoardPresent
                 ? field
                 : Field{Cycled(index, -1, fieldCount())};
    }
    if (gesture.key == Key::Down || gesture.key == Key::Enter) {
      return Field{Cycled(index, 1, fieldCount())};
    }
    return gesture.left ? Clicked(gesture.at) : std::nullopt;
  }

  std::optional<Next> Clicked(Point at) {
    if (Pressed(kOkButton, at)) return Verdict::Accepted;
    if (Pressed(kCancelButton, at)) return Verdict::Cancelled;
    const std::optional<Field> field = FieldAt(at);
    // Without a board the Voice line is not on the form, and a click there must not open it.
    if (field && static_cast<int>(*field) < fieldCount()) return *field;
    return std::nullopt;
  }

  bool Pressed(Rect button, Point at) {
    if (!button.surrounds(at)) return false;
    FlashButton(services_, button.grown(1));
    return true;
  }

  // Sounds as the form now stands, so that the player hears what they have chosen.
  void Refuse() {
    // The state is changed for one beep and put back, so that a cancelled form leaves it as it
    // was.
    const SoundsMode kept = std::exchange(services_.state.soundsMode, form_.sound.soundsMode);
    PlayBeepSound(services_);
    services_.state.soundsMode = kept;
  }

  Next EditTextField(Field field) {
    const FormLine& line = LineOf(field);
    std::string text = ValueOf(field);
    while (true) {
      DrawValue(services_.screen, field, text, Cursor::Here);
      const Gesture gesture = services_.input.WaitKeyOrClick();
      if (const std::optional<Next> next = WayOut(field, gesture)) {
        // An empty entry may be left. Anything else but M or F is dropped: the field is visited
        // again and starts from the value it had before.
        if (field == Field::Sex && !text.empty() && text != "M" && text != "F") {
          Refuse();
          return field;
        }
        // Trimmed on leaving and not while typing, or a space between two names could not be
        // entered.
        form_.player.*line.text = TrimmedRight(text);
        return *next;
      }
      text = AfterTyping(text, gesture.key, line.limit);
    }
  }

  SoundsMode SteppedMode(int step) const {
    const SoundsMode mode = form_.sound.soundsMode;
    if (!services_.state.soundBoardPresent) {
      // Digitized sound needs a board, so here either key swaps between None and PC Speaker.
      return mode == SoundsMode::PcSpeaker ? SoundsMode::None : SoundsMode::PcSpeaker;
    }
    return SoundsMode{Cycled(static_cast<int>(mode), step, std::size(kSoundModeNames))};
  }

  Next EditSounds() {
    ShowFieldPrompt(services_.screen, "Enter + or - to Change");
    while (true) {
      Show(Field::Sounds, Cursor::Here);
      const Gesture gesture = services_.input.WaitKeyOrClick();
      if (const std::optional<Next> next = WayOut(Field::Sounds, gesture)) return *next;
      const char typed = CharacterOf(gesture.key);
      if (StepOf(typed) != 0) form_.sound.soundsMode = SteppedMode(StepOf(typed));
      if (IsDigit(typed)) Refuse();
    }
  }

  Next EditVoice() {
    ShowFieldPrompt(services_.screen, "(0-9),  0 = None,  9 = Maximum");
    Show(Field::Voice, Cursor::Here);
    int& volume = form_.sound.voiceVolume;
    while (true) {
      const Gesture gesture = services_.input.WaitKeyOrClick();
      if (const std::optional<Next> next = WayOut(Field::Voice, gesture)) return *next;
      const char typed = CharacterOf(gesture.key);
      if (IsDigit(typed)) {
        volume = typed - '0';
        // One digit is a whole answer, so the form moves on, and Voice is followed by the first
        // field.
        return Field::FirstName;
      }
      if (StepOf(typed) != 0) {
        volume = Cycled(volume, StepOf(typed), kMaxVoiceVolume + 1);
        Show(Field::Voice, Cursor::Here);
      } else if (gesture.key == Key::Backspace) {
        // Blanks the box only; the volume is kept and shows again when the field is left.
        DrawValue(services_.screen, Field::Voice, "", Cursor::Here);
      }
    }
  }

  Services& services_;
  Registration form_;
};

}  // namespace

std::optional<Registration> RegistrationForm(Services& services, const Registration& start) {
  services.input.MouseMoveTo(kPointerAt);
  // Keeps a press made before the form opened from acting on it.
  services.input.ForgetPresses();
  return Form(services, start).Fill();
}

}  // namespace krav::game
