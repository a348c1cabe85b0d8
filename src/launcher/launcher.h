// The launcher: it checks the machine, finds the installation and starts the menu program.
#pragma once

#include "services/services.h"

namespace krav::launcher {

[[noreturn]] void Run(Services& services);

// What tells the menu program where the data lie and where the user started, as far as either is
// not the program directory. Only `programDir` ends with a backslash.
std::string CommandTail(const std::string& launcherDir, const std::string& startPath,
                        const std::string& programDir);

}  // namespace krav::launcher
