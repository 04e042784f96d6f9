#include "sandbox/match/internal/Strangers.h"

#include <fmt/format.h>

#include "platform/runtime/Text.h"

namespace vorlix::sandbox::match {
namespace {

constexpr std::string_view Nicknames =
    "Ace Malone,Big Tex,Bluffy,Carmen,Dizzy,Duchess,Fast Eddie,Freya,Gus,Hiro,Ingrid,Jazz,Kofi,Lady Luck,Lola,Marco,"
    "Mei,Nadia,Old Pete,Omar,Priya,Quinn,River Rat,Rosie,Sasha,Slim,Tariq,The Baron,Vera,Wild Will,Yuki,Zeke";
constexpr int AvatarCount = 12;

std::vector<std::string> Avatars() {
  std::vector<std::string> avatars;
  for (int number = 1; number <= AvatarCount; ++number) avatars.push_back(fmt::format("avatar_{:02}", number));
  return avatars;
}

std::string PickUnused(std::vector<std::string> choices, std::string PlayerProfile::*field, const TableState& table,
                       IRandom& random) {
  for (const auto& [number, seat] : table.Seats) std::erase(choices, seat.Profile.*field);
  return choices[random.Range(0, static_cast<int>(choices.size()))];
}

PlayerStats InventStats(int level, IRandom& random) {
  const std::int64_t hands = level * random.Range(80, 200);
  const std::int64_t largestPot = level * random.Range(20, 90) * 1000;
  const std::int64_t sitAndGos = random.Range(0, level);
  return {.BestWinningHand = level > 20 ? "9H 9S 9C 9D KS" : "QH QS QD 7C 7S",
          .HandsPlayedTotal = hands,
          .HandsWonTotal = hands / random.Range(4, 8),
          .HighestChipBalance = 1'000'000 + largestPot * 3,
          .LargestPotWon = largestPot,
          .SngWins = sitAndGos,
          .TournamentWinnings = sitAndGos * 60'000};
}

}  // namespace

PlayerProfile InventProfile(std::string userId, const TableState& table, IRandom& random) {
  const int level = random.Range(2, 40);
  return {.UserId = std::move(userId),
          .Nickname = PickUnused(text::Split(Nicknames, ','), &PlayerProfile::Nickname, table, random),
          .Avatar = PickUnused(Avatars(), &PlayerProfile::Avatar, table, random),
          .CreationDate = fmt::format("2025-{:02}-15T12:00:00.000Z", random.Range(1, 13)),
          .Level = level,
          .Stats = InventStats(level, random)};
}

}  // namespace vorlix::sandbox::match
