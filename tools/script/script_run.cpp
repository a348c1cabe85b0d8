#include "script/script_run.h"

#include "common/saves/installation.h"
#include "launcher/launcher.h"

namespace krav {
namespace {

constexpr int kDefaultBankroll = 5000;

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

ScriptRun::ScriptRun(const HostFolders& folders, RunOptions options, Script& script)
    : options_(std::move(options)),
      device_(options_.machine, script),
      services_(device_, folders) {}

int ScriptRun::Play() {
  const auto first = [this](Services& services) {
    if (options_.start.empty() && !options_.code) {
      installer_.Install(services);
      launcher::Run(services);
    }
    Prepare();
    if (options_.code) return options_.code(services);
    if (options_.start == "game") launcher::Run(services);
    services.HandOver(options_.start);
  };
  return services_.Run(first, launcher::Run);
}

void ScriptRun::Prepare() {
  installer_.Install(services_);
  FillChainState();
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

  state.playerNumber = options_.player;
  state.soundsMode = SoundsMode::Digitized;
  state.voiceVolume = 6;
  state.bankroll = options_.bankroll.value_or(kDefaultBankroll);
  state.stakeUnit = options_.stake.value_or(DefaultStake(options_.start));
  state.location = static_cast<Location>(options_.location);
  state.bookNumber = options_.book;
}

}  // namespace krav
