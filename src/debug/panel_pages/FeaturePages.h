// Debug pages that drive the game's features by hand: deep links, gigs and the leaderboards.
#pragma once

#include <cstdint>

#include "modules/leaderboard/ILeaderboardService.h"
#include "platform/runtime/EnumNames.h"
#include "platform/vendors/debug_panel/DebugPage.h"

namespace vorlix {

class DeepLinkSROptions final : public DebugPage {
public:
  DeepLinkSROptions() : DebugPage("Deep Link") {}

  std::string Gift_code;

  void SendDeepLinkRedeem();

protected:
  std::vector<DebugEntry> MakeEntries() override;
};

class GigsSROptions final : public DebugPage {
public:
  // The values run from 0 for None to 10 for Royal_Flush, and the panel's hand choice writes them
  // as numbers. An enumerator added in the middle shifts the ones after it, so NamesOf below has
  // to change along with this list.
  enum class HandName {
    None,
    High_Card,
    Pair,
    Two_Pairs,
    Three_of_a_Kind,
    Straight,
    Flush,
    Full_House,
    Four_of_a_Kind,
    Straight_Flush,
    Royal_Flush
  };
  /// As the backend's challenges name a hand: "Three_of_a_Kind" is "3 of a Kind".
  static std::string HandText(HandName hand);

  GigsSROptions() : DebugPage("Gigs") {}

  bool PlayerWon = true;
  HandName Hand = HandName::Pair;
  double Winnings = 10000;

  void ProgressGig();

protected:
  // The hand choice has to stay the second entry, since the page's test looks it up at index 1.
  std::vector<DebugEntry> MakeEntries() override;
};

class LeaderboardSROptions final : public DebugPage {
public:
  LeaderboardSROptions() : DebugPage("Leaderboard") {}

  IntervalTime CurrentInterval = IntervalTime::Weekly;
  LeaderboardType ContributionType = LeaderboardType::Hands;
  int ContributionValue = 0;

  void SetCurrentInterval(IntervalTime interval);
  void Contribute();

protected:
  std::vector<DebugEntry> MakeEntries() override;
};

// Position stands for value: Straight is 5 and finds its name as the sixth string. The array takes
// its length from the strings, so the compiler does not notice an enumerator that has no name
// here.
constexpr auto NamesOf(GigsSROptions::HandName) {
  return std::array{"None",  "High_Card",  "Pair",           "Two_Pairs",      "Three_of_a_Kind", "Straight",
                    "Flush", "Full_House", "Four_of_a_Kind", "Straight_Flush", "Royal_Flush"};
}

}  // namespace vorlix
