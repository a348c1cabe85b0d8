/*
 * Starts the revue under an unmangled C name, with the caller's services.
 */
#include "attractions/revue/revue.h"

extern "C" void KravMain(krav::Services& services) { krav::revue::Run(services); }
