// The three files that the installer leaves in the data directory.
#pragma once

#include <string>

#include "services/files.h"

namespace krav {

// krav.dir
struct DirectoryFile {
  std::string mediaDir1;
  std::string mediaDir2;
  std::string programDir;
};

DirectoryFile ReadDirectoryFile(const Files& files, const std::string& path);
// The fourth number of krav.cnf.
int ReadMouseXScale(const Files& files);
// speed.dat: the DelayLoop count of one walking step.
int ReadWalkDelay(const Files& files);

// Whether the game saves a file of this name, such as "player2.gam", in the data directory.
bool IsSaveName(std::string_view name);

// Fills the directories and the mouse factor of `state`, whose dataDir is known.
void LoadInstallation(const Files& files, ChainState& state);

}  // namespace krav
