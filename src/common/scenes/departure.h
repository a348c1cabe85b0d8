// How the champion and the big winner go home: by limousine and plane, to a closing page.
#pragma once

#include <functional>

#include "services/services.h"

namespace krav {

// Fills the table screen, under the palette of the endings.
void DrawEndingBackdrop(Services& services, std::string_view picture);

// Runs `celebrate`, shows the way home and ends the run. `settle` closes the trip's files, and is
// called exactly once even if the window is closed or a picture is missing.
[[noreturn]] void EndTripInStyle(Services& services, const std::function<void()>& celebrate,
                                 const std::function<void()>& settle);

}  // namespace krav
