/*
 * Runs the championship on the given services, with no hand observer.
 */
#include "tables/grandtbl/grandtbl.h"

extern "C" void KravMain(krav::Services& services) { krav::grandtbl::Run(services); }
