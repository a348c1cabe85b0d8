/*
 * Prepares the table screen for a room's picture: the mode is set first, then five colours get
 * their own shades, and the picture fills in from the top left corner.
 */
#include "common/dialogs/interior.h"

namespace krav {

void DrawInterior(Screen& screen, const Picture& interior) {
  screen.SetMode(ScreenMode::Table);
  screen.ResetPalette({{Colour::Blue, Shade::Navy},
                       {Colour::Green, Shade::Felt},
                       {Colour::LightGreen, Shade::Maroon},
                       {Colour::LightCyan, Shade::Skin},
                       {Colour::LightMagenta, Shade::Orange}});
  screen.DrawSprite(interior, {0, 0});
}

}  // namespace krav
