/*
 * Gives KravMain C linkage and starts the hold'em table without an observer.
 */
#include "tables/holdem/holdem.h"

extern "C" void KravMain(krav::Services& services) { krav::holdem::Run(services); }
