/*
 * Turns cards into names and back, and deals them without repeats. Reading a name means comparing
 * it with that of each card in a full deck, so both directions rest on the same two tables. A
 * `Deck` starts out in order, and chance comes in only with the dealing.
 */
#include "sandbox/holdem/Card.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include "platform/runtime/Text.h"

namespace vorlix::sandbox::holdem {
namespace {

constexpr int LowestRank = 2;
constexpr std::array<std::string_view, 13> RankNames{"2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K", "A"};
constexpr std::array<std::string_view, Card::SuitCount> SuitNames{"H", "S", "C", "D"};

}  // namespace

std::string_view Card::RankName() const {
  return RankNames.at(Rank - LowestRank);
}

std::string_view Card::SuitName() const {
  return SuitNames.at(Suit);
}

std::string Card::Name() const {
  return std::string(RankName()).append(SuitName());
}

std::optional<Card> Card::Named(std::string_view name) {
  const Deck deck;
  const auto card = std::ranges::find(deck.All(), name, &Card::Name);
  return card == deck.All().end() ? std::nullopt : std::optional(*card);
}

Cards CardsNamed(std::string_view names) {
  Cards cards;
  for (const std::string& name : text::Split(names, ' ')) {
    const auto card = Card::Named(name);
    if (!card) throw std::invalid_argument("No card is called " + name);
    cards.push_back(*card);
  }
  return cards;
}

Deck::Deck(std::span<const Card> without) {
  for (int suit = 0; suit < Card::SuitCount; ++suit) {
    for (int rank = LowestRank; rank <= Card::Ace; ++rank) {
      if (std::ranges::count(without, Card{rank, suit}) == 0) _cards.push_back({rank, suit});
    }
  }
}

// Shuffles only as far as needed: the next card changes places with one picked from itself to the
// end, so those before `_dealt` are out. `Gather` need not restore the order, as each pick is
// random anyway.
void Deck::DealUpTo(std::size_t size, Cards& pile, IRandom& random) {
  while (pile.size() < size) {
    std::swap(_cards.at(_dealt), _cards[random.Range(static_cast<int>(_dealt), static_cast<int>(_cards.size()))]);
    pile.push_back(_cards[_dealt++]);
  }
}

}  // namespace vorlix::sandbox::holdem
