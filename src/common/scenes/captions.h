// The line of text under a scene, and the mouth that moves with it.
#pragma once

#include <span>
#include <string_view>

#include "common/speech/matchers.h"
#include "services/services.h"

namespace krav {

// A text centred on a row of the scene for as long as this lives.
class [[nodiscard]] Subtitle {
 public:
  static constexpr int kUsualRow = 22;

  Subtitle(Screen& screen, std::string_view text, Colour colour, int row = kUsualRow);

 private:
  KeptArea row_;
};

// The colour of a line that somebody says.
constexpr Colour kSpokenColour = Colour::LightCyan;

// Somebody painted into a scene. The name chooses the voice.
struct Character {
  std::string_view name;
  Point mouth;  // its leftmost pixel
};

// A key ends the wait, and is dropped. The mouse does not.
void WaitTicksOrKey(Services& services, int ticks);

// A remark that stays for two seconds.
void ShowCaption(Services& services, std::string_view text);
// The same, spoken by somebody whose mouth does not move.
void SpeakCaption(Services& services, std::string_view speakerName, std::string_view text,
                  const Matchers& matchers);

// Opens and closes a mouth. `lips` are the pixels of the closed one, from the left.
void MoveMouth(Services& services, Point mouth, int mouthMoves, std::span<const Colour> lips);
// A line of the hotel's staff: voice, subtitle and mouth together. Returns when the speech is over.
void SpeakLine(Services& services, const Character& speaker, std::string_view text, int mouthMoves);
// The same for a line whose subtitle the caller shows: starts the voice and moves the mouth.
void VoiceLine(Services& services, const Character& speaker, std::string_view text, int mouthMoves);

}  // namespace krav
