// The hotel's rooms and desks, as backdrops for menus and reading matter on the table screen.
#pragma once

#include "services/screen.h"

namespace krav {

// Sets the mode and the palette too. Blue shows as navy.
void DrawInterior(Screen& screen, const Picture& interior);

}  // namespace krav
