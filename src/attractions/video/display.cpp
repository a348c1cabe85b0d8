/*
 * Draws the video poker screen: five cards, the lines of text around them and the jackpot message.
 * Each message line has a fixed rectangle that is filled before it is written, so one can be
 * changed or blanked without the others. Cards are built from a white box, index text and pictures
 * from one archive. Nothing here remembers which cards are on show, so a caller must pass the card
 * again to undo a wink.
 */
#include "attractions/video/display.h"

#include "attractions/video/pay_table.h"
#include "common/dialogs/text_frame.h"
#include "common/machines/fittings.h"
#include "common/text/layout.h"
#include "common/text/money_text.h"

namespace krav::video {
namespace {

constexpr int kMiddle = 277;
constexpr Rect kPromptLine = {172, 149, 379, 156};
constexpr Rect kHandNameLine = {172, 160, 379, 167};
constexpr Rect kWinnerLine = {229, 226, 324, 233};
constexpr Rect kCoinsWonLine = {229, 236, 324, 243};
// The steps are 42, 43, 44 and 43 pixels, so these spots cannot be worked out from CardCorner.
constexpr Point kHeldSpots[kHandSize] = {
    {172, 170}, {214, 170}, {257, 170}, {301, 170}, {344, 170}};

struct Label {
  std::string_view text;
  Point at;
};
constexpr Label kMeterLabels[] = {
    {"COINS", {167, 226}}, {"IN", {167, 236}}, {"CREDIT", {328, 226}}};

constexpr Size kCardSize = {39, 42};
// Cards 39 pixels wide stand 43 apart, which leaves a gap of four: position 0 starts at 168 and
// position 4 at 340.
constexpr Point CardCorner(int position) { return {168 + 43 * position, 180}; }
// From a card's corner.
constexpr Point kPortraitSpot = {15, 2};
constexpr Point kSuitPictureSpot = {9, 22};

struct CardIndex {
  Point rank;
  Point suit;
};
constexpr CardIndex kUsualIndex = {{2, 1}, {2, 11}};
// The ten has two digits, so its rank starts at the card's edge and its suit moves two pixels
// right.
constexpr CardIndex kTensIndex = {{0, 1}, {4, 11}};

struct SuitLook {
  std::string_view glyph;
  Colour colour;
  int record;
};
// In the order of Suit.
constexpr SuitLook kSuitLooks[] = {{"\4", Colour::Red, 6},
                                   {"\5", Colour::Black, 3},
                                   {"\3", Colour::Red, 7},
                                   {"\6", Colour::Black, 8}};

constexpr int kCardBackRecord = 10;
// From the jack up.
constexpr int kPortraitRecords[] = {11, 16, 13, 9};
// There is no wink for the ace. A queen is entry 1 in both lists: portrait 16, wink 15.
constexpr int kWinkRecords[] = {12, 15, 14};

void ShowLine(Screen& screen, Rect line, std::string_view text, Ink ink = kScreenInk) {
  // The fill wipes out a longer text from before, and an empty text leaves just a clear line.
  screen.FillBox(line, ink.background);
  if (!text.empty()) TextAround(screen, text, {kMiddle, line.top}, ink);
}

}  // namespace

Display::Display(Services& services)
    : services_(services), screen_(services.screen), pictures_(services.files, kMachineArchive) {
  screen_.SetPalette({{kScreenColour, Shade::Felt}});
  for (int position = 0; position < kHandSize; ++position) DrawCardBack(position);
  for (const Label& label : kMeterLabels) screen_.TextAtPixel(label.text, label.at, kScreenInk);
}

void Display::DrawCardBack(int position) { DrawRecord(kCardBackRecord, CardCorner(position)); }

void Display::DrawMachineCard(int position, Card card) {
  const Point corner = CardCorner(position);
  const SuitLook& suit = kSuitLooks[static_cast<int>(card.suit)];
  const Ink ink = {suit.colour, Colour::White};
  const bool isTen = card.rank == kTen;
  const CardIndex index = isTen ? kTensIndex : kUsualIndex;

  // White over the whole card removes a back, an earlier card or a wink.
  screen_.FillBox(Rect::At(corner, kCardSize), Colour::White);
  screen_.TextAtPixel(isTen ? NumberText(kTen) : std::string{RankLetter(card.rank)},
                      corner + index.rank, ink);
  screen_.TextAtPixel(suit.glyph, corner + index.suit, ink);
  DrawRecord(suit.record, corner + kSuitPictureSpot);
  if (card.rank >= kJack) DrawRecord(kPortraitRecords[card.rank - kJack], corner + kPortraitSpot);
}

void Display::DrawWink(int position, Card card) {
  // For a jack, queen or king only: another rank would read outside kWinkRecords.
  DrawRecord(kWinkRecords[card.rank - kJack], CardCorner(position) + kPortraitSpot);
}

void Display::ShowHeld(int position, bool held) {
  screen_.TextAtPixel(held ? "HELD" : "    ", kHeldSpots[position],
                      {Colour::Yellow, kScreenColour});
}

void Display::ShowPrompt(std::string_view text) { ShowLine(screen_, kPromptLine, text); }

void Display::ShowHandName(std::string_view name, Colour colour) {
  ShowLine(screen_, kHandNameLine, name, {colour, kScreenColour});
}

void Display::ShowWin(int coins) {
  ShowLine(screen_, kWinnerLine, "WINNER");
  ShowLine(screen_, kCoinsWonLine, NumberText(coins) + (coins == 1 ? " COIN" : " COINS"));
}

void Display::ClearForDeal() {
  // The cards and the HELD marks are left as they are.
  for (const Rect line : {kPromptLine, kHandNameLine, kWinnerLine, kCoinsWonLine}) {
    screen_.FillBox(line, kScreenColour);
  }
}

// This tells the player about the money but does not itself change the bankroll.
void Display::AnnounceJackpot() {
  const KeptArea kept(screen_);
  const auto write = [&](int row, const std::string& text) {
    CentredText(screen_, text, row, kFramedInk);
  };
  TextFrame(screen_, {8, 18}, {15, 62});
  write(9, "You have won the " + FormatMoney(kJackpot) + " Jackpot");
  write(10, "for a sequential Royal Flush!");
  write(12, "The machine cannot pay this amount.");
  write(13, FormatMoney(kJackpot) + " has been added to your bankroll.");
  write(15, "CONGRATULATIONS!");
  // Drops presses made before the message was up, so that it takes a fresh left press to go on.
  services_.input.ForgetKeysAndPresses();
  services_.input.WaitLeftPress();
}

void Display::DrawRecord(int record, Point at) { screen_.DrawSprite(pictures_.Load(record), at); }

}  // namespace krav::video
