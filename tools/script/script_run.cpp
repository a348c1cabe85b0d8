/*
 * Starts the game on the script device, either from the launcher or directly in one program. A
 * direct start installs the game and fills ChainState with the player, money, stake and place that
 * the options ask for, then hands over to the program or runs the options' code instead.
 * Services::Run is given this choice as its first step, along with the launcher.
 */
#include "script/script_run.h"

#include "common/saves/installation.h"
#include "common/saves/players.h"
#include "common/saves/selection.h"
#include "common/saves/trip.h"
#include "launcher/launcher.h"

namespace krav {
namespace {

// Adds plain players until the list has one with this number.
void RegisterUpTo(Files& files, int playerNumber) {
  constexpr const char* kLastNames[kMaxPlayers] = {"One", "Two", "Three", "Four", "Five", "Six"};
  std::vector<PlayerRecord> players = ReadPlayers(files);
  if (std::ssize(players) >= playerNumber) return;
  // The minimum keeps the index within kLastNames. With one player on file and number 3 wanted,
  // "Two" and "Three" are added.
  while (std::ssize(players) < std::min(playerNumber, kMaxPlayers)) {
    players.push_back({.firstName = "Player",
                       .lastName = kLastNames[players.size()],
                       .city = "Springfield",
                       .state = "Ohio",
                       .sex = "M",
                       .age = "35"});
  }
  WritePlayers(files, players);
}

// The lowest stake that the hub would start a program with.
int DefaultStake(std::string_view program) {
  constexpr std::pair<std::string_view, int> kStakes[] = {
      {"holdem", 10}, {"stud", 10}, {"omaha", 10}, {"qualifr", 50}, {"intro", 6},
      {"status", 6},  {"video", 1}, {"slot", 1},   {"21", 5}};
  for (const auto& [name, stake] : kStakes) {
    if (name == program) return stake;
  }
  return 0;
}

}  // namespace

// The device reads options_ and the services take device_, so the members must stay declared in
// this order.
ScriptRun::ScriptRun(const HostFolders& folders, RunOptions options, Script& script)
    : options_(std::move(options)),
      device_(options_.machine, script),
      services_(device_, folders) {}

int ScriptRun::Play() {
  const auto first = [this](Services& services) {
    // The menu fills ChainState itself, from what the launcher tells it.
    if ((options_.start.empty() || options_.start == "game") && !options_.code) {
      installer_.Install(services);
      launcher::Run(services);
    }
    Prepare();
    if (options_.code) return options_.code(services);
    services.HandOver(options_.start);
  };
  return services_.Run(first, launcher::Run);
}

void ScriptRun::Prepare() {
  installer_.Install(services_);
  FillChainState();
  // The program directory is read from the state, so FillChainState has to come before this.
  services_.drives.SelectDrive(services_.state.programDir);
  services_.drives.ChangeDirectory(services_.state.programDir);
  services_.screen.SetMode(ScreenMode::Table);
}

void ScriptRun::FillChainState() {
  ChainState& state = services_.state;
  state.startDrive = "C";
  state.startDir = "\\KRAV";
  state.dataDir = kDataDirectory;
  LoadInstallation(services_.files, state);
  services_.sound.SoundInit();

  // This amount stands unless the selected player or an option replaces it.
  state.bankroll = kStartingCash;
  if (options_.player != 0) {
    RegisterUpTo(services_.files, options_.player);
    SelectPlayer(services_.files, state, options_.player);
  }
  state.bankroll = options_.bankroll.value_or(state.bankroll);
  // Without an option "stud" gets 10, and a program that is not in the table gets 0.
  state.stakeUnit = options_.stake.value_or(DefaultStake(options_.start));
  state.location = static_cast<Location>(options_.location);
  state.bookNumber = options_.book;
}

}  // namespace krav
