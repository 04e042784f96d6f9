/*
 * Turns a card's suit, value and rank into picture names, a label and a colour, and copies them
 * into the shown properties of a card face. The face also keeps the card itself, which pattern
 * matching reads later.
 */
#include "modules/cards/view/CardViews.h"

namespace vorlix {
namespace {

/// By value, from 1: the ace is both the lowest and the highest.
constexpr std::array RankPictures{"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K", "A"};

// Every suit other than C, S and D, even an empty one, comes out as a heart.
const char* SuitPicture(const std::string& suit) {
  if (suit == "C") return "club";
  if (suit == "S") return "spade";
  return suit == "D" ? "diamond" : "heart";
}

}  // namespace

// The range check guards the index: value 1 reads entry 0 and 14 reads entry 13, both "A", while 0
// or 15 leaves the rank picture empty.
CardDeck::CardAsset CardDeck::GetCardAsset(const CardDTO& card) const {
  const bool hasPicture = card.value >= 1 && card.value <= std::ssize(RankPictures);
  return {.Suit = SuitPicture(card.suit),
          .Rank = hasPicture ? RankPictures[card.value - 1] : "",
          .RankLabel = ToQt(card.rank),
          .RankColor = card.suit == "C" || card.suit == "S" ? BlackColor : RedColor};
}

void CardFaceView::Show(const CardDTO& card) {
  _card = card;
  const CardDeck::CardAsset asset = CardDeck().GetCardAsset(card);
  suitPicture = asset.Suit;
  rankPicture = asset.Rank;
  rankLabel = asset.RankLabel;
  rankColor = asset.RankColor;
}

bool CardFaceView::TestCompatible(const CardDTO& pattern) const {
  return (pattern.suit.empty() || pattern.suit == _card.suit) && (pattern.value == 0 || pattern.value == _card.value);
}

bool CardFaceView::MatchesAny(const std::vector<CardDTO>& patterns) const {
  return std::ranges::any_of(patterns, [this](const CardDTO& pattern) { return TestCompatible(pattern); });
}

// Leaves the highlight as it was; only Hide resets it.
void CardView::Show(const CardDTO& card) {
  CardFaceView::Show(card);
  playing = true;
}

void CardView::Hide() {
  playing = false;
  highlight = Normal;
}

}  // namespace vorlix
