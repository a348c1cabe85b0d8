// The last program of a run: it leads to the final exit, whether or not a player is selected.
#include "services/services.h"

extern "C" void KravMain(krav::Services& services) { services.ShutdownExit(); }
