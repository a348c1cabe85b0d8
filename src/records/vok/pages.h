// How the record book looks: shut, open at the index, and open at an entry.
#pragma once

#include "common/saves/players.h"
#include "records/vok/figures.h"
#include "records/vok/index.h"
#include "services/services.h"

namespace krav::vok {

void DrawCover(Services& services);
void DrawIndex(Services& services, const PlayerRecord& player);
void DrawEntry(Services& services, const Entry& entry, const Figures& figures);

}  // namespace krav::vok
