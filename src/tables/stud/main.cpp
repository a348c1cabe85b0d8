/*
 * Starts the stud table with the services it is given.
 */
#include "tables/stud/stud.h"

extern "C" void KravMain(krav::Services& services) { krav::stud::Run(services); }
