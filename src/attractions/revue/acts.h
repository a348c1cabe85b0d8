// The three acts, each from the rise of the curtain to the end of the applause.
#pragma once

#include "attractions/revue/stage.h"

namespace krav::revue {

void Juggler(Services& services, Stage& stage);
void Magician(Services& services, Stage& stage);
void Dancers(Services& services, Stage& stage);

}  // namespace krav::revue
