// The championship's opening ceremony, and the greetings at its final table.
#include "common/effects/wipes.h"
#include "common/saves/cut_short.h"
#include "common/saves/player_files.h"
#include "common/speech/balloon.h"
#include "common/table/felt.h"
#include "common/tournament/interlude.h"

namespace krav::intro {
namespace {

struct PastChampion {
  std::array<Seat, 4> side;  // he is the first who is left on this side of the table
  Speech introduction;
  std::string plate;
  Speech greeting;
};

void Say(Services& services, const Speech& speech) {
  InterludeSpeechBalloon(services, speech,
                         {MatchHostPhrases, MatchAnnouncerPhrases, MatchChampionGreetings});
}

void ShowCeremony(Services& services) {
  DrawTable(services, kTournamentRim);
  Say(services, {kHost,
                 {"  Welcome to the  ", "  $1O,OOO buy-in  ", " No Limit Hold'em ",
                  "World Championship", " Good luck to all of you"},
                 5});
  Say(services, {kAnnouncer, {"   Shuffle up and deal  "}, 6});
}

// Each has an even chance of having come this far.
void Introduce(Services& services, const TournamentState& event, const PastChampion& champion) {
  const auto seat =
      std::ranges::find_if(champion.side, [&](Seat s) { return event.stacks[s] > 0; });
  if (!services.chance.OneIn(2) || seat == champion.side.end()) return;
  Say(services, champion.introduction);
  ShowSeatPlate(services, *seat, kChampionshipSpots[*seat].cards, champion.plate);
  Say(services, champion.greeting);
}

void ShowGreetings(Services& services, const TournamentState& event) {
  Say(services, {kAnnouncer, {"Congratulations", " You made the  ", "  final table  "}, 3});
  Introduce(services, event,
            {.side = {1, 2, 3, 4},
             .introduction = {kAnnouncer, {"3 time World Champ", "   Ellery Quade   "}, 5},
             .plate = " Ellery Quade ",
             .greeting = {"equade", {"How are you?"}, 3}});
  Introduce(services, event,
            {.side = {6, 7, 8, 9},
             .introduction = {kAnnouncer, {"2 time World Champ", "  Barnet Tillman  "}, 6},
             .plate = " Barnet Tillman ",
             .greeting = {"barnet", {"Nice to see you"}, 4}});
  Say(services, {kAnnouncer, {" Shuffle up and deal "}, 4});
}

void Run(Services& services) {
  services.ProgramStartup();
  TournamentState event;
  if (HasPlayerFile(services.files, kTournamentStateFile)) event = LoadTournamentState(services);

  // On the way in from the hub the stake is a table number, which is less than any blind.
  if (services.state.stakeUnit < kLevels.front().bigBlind) {
    ShowCeremony(services);
    ClosingBoxWipe(services);
    services.HandOver("status");
  }
  const auto greet = [&] {
    ShowGreetings(services, event);
    // The draw for the button takes place at the same table.
    const KeptArea table(services.screen);
    ClosingBoxWipe(services);
  };
  // The table will not send the player here again, so the draw must not be missed.
  SaveIfCutShort(greet, [&] {
    if (event.stage != Stage::FinalDay) return;
    SaveTournamentState(services, AfterUnseenSeatDraw(event, services.chance));
  });
  services.HandOver("dayseats");
}

}  // namespace
}  // namespace krav::intro

extern "C" void KravMain(krav::Services& services) { krav::intro::Run(services); }
