/*
 * Passes the program's entry point straight on to the record book.
 */
#include "records/vok/record_book.h"

extern "C" void KravMain(krav::Services& services) { krav::vok::Run(services); }
