// A new day or the final table: new seats if it is a new day, and a draw for the button.
#include "common/effects/wipes.h"
#include "common/tournament/interlude.h"

namespace krav::dayseats {
namespace {

// Any day other than the second is greeted as the third.
void GreetNewDay(Services& services, const HighCardScene& scene, Stage day) {
  services.sound.StartMusic("newday.xmi");
  scene.AnnouncerSays({" Congratulations  ", "   you made it   ",
                       day == Stage::SecondDay ? "to the second day" : "to the third day "});
}

void ShowNewSeating(Services& services, const HighCardScene& scene, int tableNumber) {
  scene.AnnouncerSays({"We have drawn for", "   new seating   "});
  ShowNewSeat(services, tableNumber);

  // Taken while the table is still on the screen, before the wipe closes over it, and held until
  // the pause is over.
  const KeptArea table(services.screen);
  ClosingBoxWipe(services);
  services.clock.PauseSeconds(2);
}

// The draw is made and saved before any of it is shown, so breaking off the scene cannot change
// the seats or the button.
void Run(Services& services) {
  services.ProgramStartup();
  const TournamentState before = LoadTournamentState(services);
  const HighCardDraw draw = DealHighCards(before, services.chance);
  const TournamentState after = AfterSeatDraw(before, draw.winner(), services.chance);
  SaveTournamentState(services, after);

  const HighCardScene scene(services, after.dealerName,
                            {MatchAnnouncerPhrases, MatchHighCardForButton, MatchHighCardMoves});
  // Worked out from the state before the draw. Several days are greeted in turn, but the new seat
  // is shown once; with no new day only the draw for the button is played.
  const std::vector<Stage> days = DaysThatBegin(before);
  for (const Stage day : days) GreetNewDay(services, scene, day);
  if (!days.empty()) ShowNewSeating(services, scene, after.tableNumber);
  scene.ShowDraw("High card for button", draw);
  services.HandOver("grandtbl");
}

}  // namespace
}  // namespace krav::dayseats

extern "C" void KravMain(krav::Services& services) { krav::dayseats::Run(services); }
