/*
 * Starts the slot machine under an unmangled C name, with the caller's services.
 */
#include "attractions/slot/machine.h"

extern "C" void KravMain(krav::Services& services) { krav::slot::Run(services); }
