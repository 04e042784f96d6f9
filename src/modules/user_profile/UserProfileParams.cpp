#include "modules/user_profile/UserProfileParams.h"

#include <fmt/format.h>

#include <sstream>

#include "ostrel/utils/FormattingTools.h"
#include "platform/runtime/Text.h"

namespace vorlix::UserProfileTexts {
namespace {

constexpr std::array<const char*, 12> Months{"January", "February", "March",     "April",   "May",      "June",
                                             "July",    "August",   "September", "October", "November", "December"};

}  // namespace

std::string PlayerSince(std::string_view isoDate) {
  if (isoDate.size() < 10 || isoDate[4] != '-' || isoDate[7] != '-') return {};
  const auto year = text::Parse<int>(isoDate.substr(0, 4));
  const auto month = text::Parse<int>(isoDate.substr(5, 2));
  const auto day = text::Parse<int>(isoDate.substr(8, 2));
  if (!year || !month || !day || *month < 1 || *month > 12 || *day < 1 || *day > 31) return {};
  return fmt::format("{} {}{}, {:04}", Months[static_cast<std::size_t>(*month - 1)], *day,
                     FormattingTools::Ordinal(*day), *year);
}

std::vector<CardDTO> BestHandCards(std::string_view bestHand) {
  std::vector<CardDTO> cards;
  std::istringstream tokens{std::string(bestHand)};
  for (std::string token; tokens >> token;) {
    if (token.size() < 2) continue;
    cards.push_back(
        {.rank = token[0] == 'T' ? "10" : std::string(1, token[0]), .suit = std::string(1, token[1]), .value = 1});
  }
  return cards;
}

}  // namespace vorlix::UserProfileTexts
