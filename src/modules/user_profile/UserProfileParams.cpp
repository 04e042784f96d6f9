/*
 * Turns two raw profile strings, a date and a best hand, into the forms that a popup shows.
 * Neither function keeps state or reports an error: a malformed date gives an empty text, and a
 * hand without usable tokens gives an empty list.
 */
#include "modules/user_profile/UserProfileParams.h"

#include <fmt/format.h>

#include <algorithm>
#include <sstream>

#include "ostrel/utils/FormattingTools.h"
#include "platform/runtime/Text.h"

namespace vorlix::UserProfileTexts {
namespace {

constexpr std::array<const char*, 12> Months{"January", "February", "March",     "April",   "May",      "June",
                                             "July",    "August",   "September", "October", "November", "December"};

}  // namespace

std::string PlayerSince(std::string_view isoDate) {
  // The length is tested first, which keeps the indexing and the substr calls below within the
  // text. Whatever follows the tenth character, such as a time, is ignored.
  if (isoDate.size() < 10 || isoDate[4] != '-' || isoDate[7] != '-') return {};
  const auto year = text::Parse<int>(isoDate.substr(0, 4));
  const auto month = text::Parse<int>(isoDate.substr(5, 2));
  const auto day = text::Parse<int>(isoDate.substr(8, 2));
  if (!year || !month || !day || *month < 1 || *month > 12 || *day < 1 || *day > 31) return {};
  // Months count from 1 in the text and from 0 in the array: "2019-03-03" reads Months[2] and
  // gives "March 3rd, 2019".
  return fmt::format("{} {}{}, {:04}", Months[static_cast<std::size_t>(*month - 1)], *day,
                     FormattingTools::Ordinal(*day), *year);
}

std::vector<CardDTO> BestHandCards(std::string_view bestHand) {
  // A card's rank is its index here, from 0 for the two to 12 for the ace.
  constexpr std::string_view Ranks = "23456789TJQKA";
  struct Read {
    CardDTO Card;
    int Rank;
  };
  std::vector<Read> cards;
  std::istringstream tokens{std::string(bestHand)};
  for (std::string token; tokens >> token;) {
    if (token.size() < 2) continue;
    // Only the first two characters count, so a ten must come as "T": "Th" becomes rank "10" and
    // suit "h", while "10h" would be read as rank "1" and suit "0".
    cards.push_back(
        {{.rank = token[0] == 'T' ? "10" : std::string(1, token[0]), .suit = std::string(1, token[1]), .value = 1},
         static_cast<int>(Ranks.find(token[0]))});
  }
  const auto countOf = [&](int rank) { return std::ranges::count(cards, rank, &Read::Rank); };
  std::ranges::stable_sort(cards, [&](const Read& a, const Read& b) {
    return std::pair(countOf(a.Rank), a.Rank) > std::pair(countOf(b.Rank), b.Rank);
  });
  // A wheel: the ace plays low.
  constexpr int Ace = 12;
  // Rank 3 is the five. Among known, distinct ranks only 4, 3 and 2 can follow an ace and a five
  // in falling order.
  const bool wheel = cards.size() == 5 && cards.front().Rank == Ace && cards[1].Rank == 3 &&
                     std::ranges::all_of(cards, [&](const Read& card) { return countOf(card.Rank) == 1; });
  // Moves the ace from the front to the end: A 5 4 3 2 becomes 5 4 3 2 A.
  if (wheel) std::ranges::rotate(cards, cards.begin() + 1);
  std::vector<CardDTO> ordered;
  for (Read& card : cards) ordered.push_back(std::move(card.Card));
  return ordered;
}

}  // namespace vorlix::UserProfileTexts
