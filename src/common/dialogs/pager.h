// Reading a text from the disc, page by page, on the table screen.
#pragma once

#include <string_view>

#include "common/dialogs/page_buttons.h"
#include "services/services.h"

namespace krav {

struct PagedText {
  std::string_view name;  // of a file in the "books" folder
  std::string_view heading;
  std::size_t maxLines = 0;
  PageButtons buttons;
};

// Returns when the reader quits. A text that cannot be read gives a page that says so.
void ShowPagedText(Services& services, const PagedText& text);

}  // namespace krav
