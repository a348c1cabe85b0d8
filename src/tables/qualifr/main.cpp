/*
 * Starts the satellite with the given services and no hand observer.
 */
#include "tables/qualifr/qualifr.h"

extern "C" void KravMain(krav::Services& services) { krav::qualifr::Run(services); }
