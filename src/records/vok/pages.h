// How the record book looks: shut, open at the index, and open at an entry.
#pragma once

#include "common/saves/players.h"
#include "records/vok/figures.h"
#include "records/vok/index.h"

namespace krav::vok {

void DrawCover(Screen& screen);
void DrawIndex(Screen& screen, const PlayerRecord& player);
void DrawEntry(Screen& screen, const Entry& entry, const Figures& figures);

}  // namespace krav::vok
