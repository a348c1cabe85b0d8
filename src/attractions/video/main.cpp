/*
 * Passes the program's entry point on to the video poker machine.
 */
#include "attractions/video/machine.h"

extern "C" void KravMain(krav::Services& services) { krav::video::Run(services); }
