// The reading room: pages the book, article or tips that the player picked up in the hotel.
#include "common/dialogs/pager.h"
#include "services/services.h"

namespace krav::books {
namespace {

constexpr std::string_view kByAuthor = "This material reprinted by permission of the author(s).";
constexpr std::string_view kByMagazine =
    "This material reprinted by permission of Railbird Magazine.";

struct Book {
  std::string_view file;
  std::string_view permission;
};

// By book number, from 1.
constexpr Book kBooks[] = {
    {"omaha.txt", kByAuthor},    {"winpok.txt", kByAuthor},    {"holdpok.txt", kByAuthor},
    {"omnibook.txt", kByAuthor}, {"gtheory.txt", kByAuthor},   {"essay.txt", kByAuthor},
    {"studpok.txt", kByAuthor},  {"rbbjack.txt", kByMagazine}, {"rbomaha.txt", kByMagazine},
    {"rbstud.txt", kByMagazine}, {"rbvideo.txt", kByMagazine}, {"tips.txt", kByAuthor},
};
// The pager apologises for a book that is not on the disc.
constexpr Book kUnknownBook = {"unknown.txt", ""};

Book BookOf(int bookNumber) {
  const bool known = bookNumber >= 1 && bookNumber <= std::ssize(kBooks);
  return known ? kBooks[bookNumber - 1] : kUnknownBook;
}

void Run(Services& services) {
  services.ProgramStartup();

  const Book book = BookOf(services.state.bookNumber);
  ShowPagedText(services, {.name = book.file,
                           .heading = book.permission,
                           .maxLines = 470,
                           .buttons = {.choosesOnRelease = false, .takesEarlyPresses = true}});
  services.screen.Clear();
  services.HandOver("casino");
}

}  // namespace
}  // namespace krav::books

extern "C" void KravMain(krav::Services& services) { krav::books::Run(services); }
