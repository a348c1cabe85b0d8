// A speaker's portrait with a speech balloon, over the table screen for as long as the speech
// takes.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "common/speech/matchers.h"
#include "services/services.h"

namespace krav {

// The championship's announcer, and the owner of the house.
constexpr const char* kAnnouncer = "mesquit";
constexpr const char* kHost = "varno";

struct Speech {
  // Names the voice, and the two portraits: NAME with the mouth closed and NAME2 with it open.
  std::string speaker;
  // Of up to 25 characters. They end at the tail, so pad a shorter one with blanks to centre it.
  std::vector<std::string> lines;
  int mouthMoves = 1;  // for each line, at the least
};

constexpr int kBalloonPanelLeft = 248;

// `speak` is given each line as it appears.
void ShowBalloon(Services& services, const Speech& speech, int panelLeft,
                 const std::function<void(std::string_view line)>& speak);

// InterludeSpeechBalloon(services, {kAnnouncer, {"We need a player", "from this table "}, 4},
//                        {MatchAnnouncerPhrases, MatchHighCardMoves});
void InterludeSpeechBalloon(Services& services, const Speech& speech, const Matchers& matchers);
// The host, at the end of a trip.
void EndingSpeechBalloon(Services& services, const Speech& speech);

}  // namespace krav
