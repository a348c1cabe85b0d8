/*
 * Plays out on the screen a card draw that has already been decided, without changing the
 * tournament. A HighCardScene holds the dealer, the speech matchers and the card places, and
 * ShowDraw runs its steps in order: the call, the shuffle, the deal and then the winner's plate.
 * The free functions show single plates or set up such a scene.
 */
#include "common/tournament/interlude.h"

#include "common/speech/balloon.h"
#include "common/speech/speech.h"
#include "common/table/plates.h"

namespace krav {
namespace {

constexpr Card kAceOfSpades = {kAce, Suit::Spades};
constexpr Point kNextCard = {15, 0};

}  // namespace

void ShowSeatPlate(Services& services, Seat seat, Point cardSpot, std::string_view text) {
  // Taken before the plate is drawn, and held until the pause is over.
  const KeptArea table(services.screen);
  // Seats 1 to 4 are on the right of the screen, so their plates grow leftwards. The human's seat
  // and those after it grow to the right.
  DrawPlate(services.screen, text, PlateSpot(cardSpot, text, /*growsLeft=*/seat < kHumanSeat));
  services.clock.PauseSeconds(1);
}

void ShowNewSeat(Services& services, int tableNumber) {
  // The 5 is kHumanSeat written out, so the two have to change together.
  ShowBanner(services, " Table: " + std::to_string(tableNumber) + "  Seat: 5 ");
}

// The scene keeps a reference to the services, which must outlive it, but its own copy of the card
// spots.
HighCardScene::HighCardScene(Services& services, std::string dealerName, Matchers matchers,
                             const PerSeat<Point>& cardSpots)
    : services_(services),
      dealerName_(std::move(dealerName)),
      matchers_(std::move(matchers)),
      cardSpots_(cardSpots),
      cards_(services) {}

void HighCardScene::AnnouncerSays(std::vector<std::string> lines) const {
  InterludeSpeechBalloon(services_, {kAnnouncer, std::move(lines), 4}, matchers_);
}

void HighCardScene::DealerSays(std::vector<std::string> lines, int mouthMoves) const {
  InterludeSpeechBalloon(services_, {dealerName_, std::move(lines), mouthMoves}, matchers_);
}

// Seats without cards are passed over. The flight is drawn at the championship's spots, while the
// card lands at the spot given to the scene, and further cards of a seat lie 15 pixels to the
// right of each other.
void HighCardScene::ShowDeal(const HighCardDraw& draw) const {
  for (const Seat seat : kAllSeats) {
    Point at = cardSpots_[seat];
    for (const Card card : draw.cards[seat]) {
      cards_.ShowCardInFlight(kChampionshipSpots[seat].flip);
      cards_.DrawCardFace(card, at);
      if (card == kAceOfSpades) return DealerSays({"Ace of Spades"}, 3);
      services_.clock.PauseTicks(4);
      at = at + kNextCard;
    }
  }
}

void HighCardScene::ShowPlate(Seat seat, std::string_view text) const {
  ShowSeatPlate(services_, seat, cardSpots_[seat], text);
}

void HighCardScene::ShowDraw(const std::string& call, const HighCardDraw& draw) const {
  constexpr std::string_view kHighCard = " High Card ";
  DealerSays({call}, 3);
  ShowShuffleAndCut();
  ShowDeal(draw);
  // Without a winner there is no seat to point at, and looking up the spot of kNoSeat would throw.
  if (draw.winner() == kNoSeat) return;
  SpeakSentence(services_, dealerName_, kHighCard, matchers_);
  ShowPlate(draw.winner(), kHighCard);
}

// The draw must have been dealt beforehand, for the mover is read from it and not chosen here.
void ShowDrawForMove(Services& services, const std::string& dealerName, const HighCardDraw& draw) {
  const HighCardScene scene(services, dealerName, {MatchAnnouncerPhrases, MatchHighCardMoves});
  scene.AnnouncerSays({"We need a player", "from this table "});
  scene.ShowDraw("High card moves", draw);
}

}  // namespace krav
