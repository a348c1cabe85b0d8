/*
 * Adds, edits, deletes and picks players in the saved list. A player number is the place in that
 * list counted from 1, and ChoosePlayer yields one for editing or deleting. Adding and editing
 * both go through RegistrationForm and end in Store, which writes the record and the sound
 * settings and then puts the settings into effect. InsistOnOnePlayer repeats the adding until the
 * list has someone in it or the player gives up.
 */
#include "game/registry.h"

#include "common/dialogs/button_column.h"
#include "common/saves/players.h"
#include "common/text/layout.h"
#include "game/menu_screen.h"
#include "game/music.h"
#include "game/registration_form.h"

namespace krav::game {
namespace {

constexpr int kWaitBoxTicks = 6;

std::string LabelOf(const PlayerRecord& player) { return " " + player.fullName() + " "; }

// The number after the last player's adds a new one.
void Store(Services& services, int playerNumber, const Registration& registration) {
  Files& files = services.files;
  std::vector<PlayerRecord> players = ReadPlayers(files);
  // With 3 players, number 4 makes the list one longer and fills the new place; numbers 1 to 3
  // replace an entry.
  if (playerNumber > std::ssize(players)) players.resize(playerNumber);
  players[playerNumber - 1] = registration.player;
  files.Together([&] {
    WritePlayers(files, players);
    WriteSoundSettings(files, playerNumber, registration.sound);
  });
  ApplySoundChoice(services, registration.sound);
}

bool ConfirmDeletion(Services& services, const PlayerRecord& player) {
  // So that no press meant for the list of players can answer this.
  services.input.MouseReset();
  // Yes is item 0. Esc chooses the last item, No, so it does not delete.
  return MainMenu(services,
                  {.title = "DELETE PLAYER?",
                   .items = {"Yes", "No"},
                   .warning = {" Delete player: " + LabelOf(player),
                               "Warning!  All records for this player will be deleted"}}) == 0;
}

void DrawWaitBox(Screen& screen) {
  screen.FillBox({253, 202, 394, 220}, Colour::Black);
  screen.FramedBox({247, 193, 388, 213}, Colour::Red, Colour::White);
  screen.TextAtPixel(" Please Wait ... ", {250, 200}, {Colour::White, Colour::Red});
}

bool WillTryAgain(Services& services) {
  Screen& screen = services.screen;
  DrawBackdrop(services);
  DrawPlaque(screen, {56, 74, 583, 125});
  CentredText(screen, "You must fill out registration form for at least one player.", 12,
              {Colour::White, kNavy});
  CentredText(screen, "You only have to do this one time.", 14, {Colour::LightGrey, kNavy});
  const Gesture gesture = services.input.WaitKeyOrClick();
  return gesture.key != Key::Esc && !gesture.right;
}

}  // namespace

std::optional<int> ChoosePlayer(Services& services, std::string_view title) {
  const std::vector<PlayerRecord> players = ReadPlayers(services.files);
  Menu menu = {.title = title};
  for (const PlayerRecord& player : players) menu.items.push_back(LabelOf(player));
  menu.items.emplace_back(kNeverMind);
  // With 3 players the items 0 to 2 give numbers 1 to 3, and the way out gives 4, which is past
  // the end.
  const int playerNumber = MainMenu(services, menu) + 1;
  if (playerNumber > std::ssize(players)) return std::nullopt;
  return playerNumber;
}

void AddPlayer(Services& services) {
  const ChainState& state = services.state;
  Registration blank;
  if (!state.soundBoardPresent || state.forcePcSpeaker) {
    blank.sound.soundsMode = SoundsMode::PcSpeaker;
  }
  const std::optional<Registration> filled = RegistrationForm(services, blank);
  // Without both names nothing is stored, just as when the form is cancelled.
  if (!filled || filled->player.firstName.empty() || filled->player.lastName.empty()) return;
  // The limit on players is not tested here: the main menu leaves Add Player out when the list is
  // full.
  Store(services, static_cast<int>(ReadPlayers(services.files).size()) + 1, *filled);
}

void EditPlayer(Services& services) {
  const std::optional<int> number = ChoosePlayer(services, "SELECT PLAYER TO EDIT");
  if (!number) return;
  Registration present = {.player = ReadPlayerRecord(services.files, *number)};
  if (const auto sound = ReadSoundSettings(services.files, *number)) {
    present.sound = *sound;
    // Takes effect before the form opens and stays in effect if the form is cancelled.
    ApplySoundChoice(services, *sound);
  }
  if (const auto edited = RegistrationForm(services, present)) Store(services, *number, *edited);
}

void DeleteOnePlayer(Services& services) {
  const std::optional<int> number = ChoosePlayer(services, "SELECT PLAYER TO DELETE");
  if (!number || !ConfirmDeletion(services, ReadPlayerRecord(services.files, *number))) return;
  DeletePlayer(services.files, *number);
  DrawWaitBox(services.screen);
  // The deletion is already done; the pause keeps the box up long enough to be seen.
  services.clock.PauseTicks(kWaitBoxTicks);
}

void InsistOnOnePlayer(Services& services) {
  // Reads the files at each call, so it sees what AddPlayer has just stored.
  const auto nobody = [&] { return ReadPlayers(services.files).empty(); };
  while (nobody()) {
    AddPlayer(services);
    if (nobody() && !WillTryAgain(services)) LeaveMenus(services);
  }
}

}  // namespace krav::game
