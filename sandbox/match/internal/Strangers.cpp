/*
 * Invents a whole player profile at random: nickname, avatar, creation date, level and play
 * statistics. The nickname is drawn first, because it decides which avatars may go with it; both
 * draws pass over what the seated players already have. The table is only read, so a new profile
 * has to be seated before the next is invented, or the two may share a name or a face.
 */
#include "sandbox/match/internal/Strangers.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

namespace vorlix::sandbox::match {
namespace {

/// Which figures a name may wear: a woman's name none of the men's, such as those with a beard, and a man's none of
/// the women's.
enum class Fits { Anyone, Her, Him };

struct Stranger {
  std::string_view Nickname;
  Fits Wears;
};

// Nicknames must differ from one another, since a drawn one is looked up here again by its text to
// learn what it may wear.
constexpr std::array Strangers{
    Stranger{"Ace Malone", Fits::Him}, Stranger{"Big Tex", Fits::Him},      Stranger{"Bluffy", Fits::Anyone},
    Stranger{"Carmen", Fits::Her},     Stranger{"Dizzy", Fits::Anyone},     Stranger{"Duchess", Fits::Her},
    Stranger{"Fast Eddie", Fits::Him}, Stranger{"Freya", Fits::Her},        Stranger{"Gus", Fits::Him},
    Stranger{"Hiro", Fits::Him},       Stranger{"Ingrid", Fits::Her},       Stranger{"Jazz", Fits::Anyone},
    Stranger{"Kofi", Fits::Him},       Stranger{"Lady Luck", Fits::Her},    Stranger{"Lola", Fits::Her},
    Stranger{"Marco", Fits::Him},      Stranger{"Mei", Fits::Her},          Stranger{"Nadia", Fits::Her},
    Stranger{"Old Pete", Fits::Him},   Stranger{"Omar", Fits::Him},         Stranger{"Priya", Fits::Her},
    Stranger{"Quinn", Fits::Anyone},   Stranger{"River Rat", Fits::Anyone}, Stranger{"Rosie", Fits::Her},
    Stranger{"Sasha", Fits::Anyone},   Stranger{"Slim", Fits::Him},         Stranger{"Tariq", Fits::Him},
    Stranger{"The Baron", Fits::Him},  Stranger{"Vera", Fits::Her},         Stranger{"Wild Will", Fits::Him},
    Stranger{"Yuki", Fits::Her},       Stranger{"Zeke", Fits::Him},
};

/// The figures of the avatars, by number: those of men (4 and 10 wear beards) and those of women; the rest may be
/// either.
constexpr int AvatarCount = 12;
constexpr std::array Men{1, 4, 7, 9, 10};
constexpr std::array Women{2, 5, 6, 12};

// Rules out the other list instead of asking for its own, so that numbers in neither, 3, 8 and 11,
// fit every name.
bool Fit(Fits wears, int avatar) {
  switch (wears) {
    case Fits::Her: return std::ranges::find(Men, avatar) == Men.end();
    case Fits::Him: return std::ranges::find(Women, avatar) == Women.end();
    default: return true;
  }
}

// Never empty: seven avatars are left for `Her`, eight for `Him` and all twelve for `Anyone`.
std::vector<std::string> AvatarsFor(Fits wears) {
  std::vector<std::string> avatars;
  for (int number = 1; number <= AvatarCount; ++number) {
    if (Fit(wears, number)) avatars.push_back(fmt::format("avatar_{:02}", number));
  }
  return avatars;
}

/// One that nobody at the table has, while there is one.
std::string PickUnused(std::vector<std::string> choices, std::string PlayerProfile::*field, const TableState& table,
                       IRandom& random) {
  // A copy, as the full list is still needed if the seats use up every choice: once all seven
  // avatars for `Her` are taken, one of them is dealt out again.
  std::vector<std::string> unused = choices;
  for (const auto& [number, seat] : table.Seats) std::erase(unused, seat.Profile.*field);
  if (!unused.empty()) choices = std::move(unused);
  // `Range` has to leave out its upper bound here, or the index could run past the end.
  return choices[random.Range(0, static_cast<int>(choices.size()))];
}

// Figures grow with the level and agree with each other. At level 10, a draw of 50 makes the
// largest pot 500,000 and the highest balance 2,500,000.
PlayerStats InventStats(int level, IRandom& random) {
  const std::int64_t hands = level * random.Range(80, 200);
  const std::int64_t largestPot = level * random.Range(20, 90) * 1000;
  // Stays below the level, and may be zero, which leaves the winnings at zero too.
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
  std::vector<std::string> nicknames;
  for (const Stranger& stranger : Strangers) nicknames.emplace_back(stranger.Nickname);
  const std::string nickname = PickUnused(nicknames, &PlayerProfile::Nickname, table, random);
  // Always finds an entry, because the nickname was drawn from this same array, so the result
  // needs no check against the end.
  const auto stranger = std::ranges::find(Strangers, nickname, &Stranger::Nickname);
  // Braces evaluate their members in the order written, so moving one that draws would change what
  // a given random sequence produces.
  return {.UserId = std::move(userId),
          .Nickname = nickname,
          .Avatar = PickUnused(AvatarsFor(stranger->Wears), &PlayerProfile::Avatar, table, random),
          .CreationDate = fmt::format("2025-{:02}-15T12:00:00.000Z", random.Range(1, 13)),
          .Level = level,
          .Stats = InventStats(level, random)};
}

}  // namespace vorlix::sandbox::match
