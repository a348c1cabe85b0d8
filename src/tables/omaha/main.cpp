/*
 * Gives KravMain C linkage and starts the Omaha table without an observer.
 */
#include "tables/omaha/omaha.h"

extern "C" void KravMain(krav::Services& services) { krav::omaha::Run(services); }
