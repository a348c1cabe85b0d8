/*
 * Lets the day trip be started through an unmangled C entry point.
 */
#include "attractions/daytrip/daytrip.h"

extern "C" void KravMain(krav::Services& services) { krav::daytrip::Run(services); }
