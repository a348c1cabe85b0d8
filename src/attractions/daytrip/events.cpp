/*
 * Decides what a click on the scenery sets off: a search of the trash can on the landing, or a
 * rebuff or the radio on the beach. Answer finds the zone that was hit, and Begin lets the event
 * through unless it was also the last one. Money that is found goes straight into the bankroll.
 */
#include "attractions/daytrip/events.h"

#include <utility>

#include "common/effects/effects.h"
#include "common/scenes/captions.h"
#include "common/text/money_text.h"

namespace krav::daytrip {
namespace {

constexpr Rect kTrashCan = {333, 91, 368, 115};
constexpr Rect kRadio = {111, 104, 124, 108};
// A draw of 25 that brings no cash passes without a caption.
constexpr int kWordlessDraw = 25;

// What the sunbathers say to a man.
struct Rebuff {
  Rect zone;
  TourEvent event;
  std::string_view speaker;
  std::string_view text;
};

// Susie shares her event with the trash can, so straight after a search she stays silent, and the
// reverse.
constexpr Rebuff kRebuffs[] = {
    {{336, 107, 348, 113}, TourEvent::KellyScolds, "Kelly", "Dirty old man!"},
    {{55, 62, 72, 105}, TourEvent::SusieOrTrashCan, "Susie", "Keep your hands off!"},
    {{375, 113, 390, 116}, TourEvent::KellyTeases, "Kelly", "Don't you wish!"},
};

}  // namespace

void Say(Services& services, std::string_view speaker, std::string_view text) {
  SpeakCaption(services, speaker, text, {MatchLakeTourPhrases});
}

void Events::Answer(Scene scene, SceneClick click) {
  if (scene == Scene::Landing) {
    // Begin comes last because it records the event, which a miss must not do.
    if (click.hits(kTrashCan) && !bagFound_ && Begin(TourEvent::SusieOrTrashCan)) SearchTrashCan();
    return;
  }
  for (const Rebuff& rebuff : kRebuffs) {
    if (click.hits(rebuff.zone) && !female_ && Begin(rebuff.event)) {
      Say(services_, rebuff.speaker, rebuff.text);
    }
  }
  if (click.hits(kRadio) && Begin(TourEvent::Radio)) PlayRadio();
}

// Stores the new event and compares the old one: radio twice running gives true, then false, but
// another event in between makes it true again.
bool Events::Begin(TourEvent event) { return std::exchange(lastTourEvent_, event) != event; }

void Events::SearchTrashCan() {
  const int draw = services_.chance.Below(kTrashCanDraws);
  PlayGarbageSound(services_);
  if (const Money cash = CashInTrashCan(draw); cash > 0) {
    // Ends the searching for this visit. An empty can may be tried again once another event has
    // come between.
    bagFound_ = true;
    services_.state.AddToBankroll(cash);
    ShowCaption(services_, "Lucky you!");
    ShowCaption(services_, "You found a paper bag");
    ShowCaption(services_, "containing " + FormatMoney(cash) + " in cash");
  } else if (draw != kWordlessDraw) {
    ShowCaption(services_, "Nothing here");
  }
}

void Events::PlayRadio() {
  if (services_.chance.OneIn(2)) {
    Say(services_, "Radio", "Clear skys and 94 degrees");
  } else {
    Say(services_, "Radio", "Record number of entries expected");
    Say(services_, "Radio", "in the Tarravel of Poker");
  }
}

}  // namespace krav::daytrip
