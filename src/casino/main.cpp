/*
 * Gives the program its C-linkage entry point, which passes the services on to the casino.
 */
#include "casino/casino.h"

extern "C" void KravMain(krav::Services& services) { krav::casino::Run(services); }
