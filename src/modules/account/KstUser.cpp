#include "modules/account/KstUser.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "ostrel/utils/Convert.h"

namespace vorlix {

std::optional<StatsDTO> KstUser::Stats() const {
  const Json& stats = Convert::Member(Profile(), Attributes::Stats);
  if (!stats.is_object()) return std::nullopt;
  const auto amount = [&](std::string_view key) {
    const Json& value = Convert::Member(stats, key);
    return value.is_number() ? value.get<double>() : 0;
  };
  const auto count = [&](std::string_view key) { return static_cast<int>(std::clamp(amount(key), 0.0, 2e9)); };
  return StatsDTO{.BestHand = Convert::ToText(Convert::Member(stats, "bestWinningHand")),
                  .BestWinningHandValue = amount("bestWinningHandValue"),
                  .SngBuyingChips = amount("sngBuyingChips"),
                  .SngPlayedHands = count("sngPlayedHands"),
                  .SngWins = count("sngWins"),
                  .HandsPlayedSinceLastPurchase = count("handsPlayedSinceLastPurchase"),
                  .HandsWon = count("handsWonTotal"),
                  .HighestChipLevel = amount("highestChipBalance"),
                  .LargestPotWon = amount("largestPotWon"),
                  .RingGamePlayedHands = count("ringGamePlayedHands"),
                  .RingGameWageredChips = amount("ringGameWageredChips"),
                  .HandsPlayed = count("handsPlayedTotal"),
                  .TournamentWinnings = amount("tournamentWinnings"),
                  .VirtualRake = amount("virtualRake")};
}

std::optional<ProgressionsDTO> KstUser::Progressions() const {
  const Json& progressions = Convert::Member(Profile(), Attributes::Progressions);
  if (!progressions.is_object()) return std::nullopt;
  return ProgressionsDTO{Convert::ToText(Convert::Member(progressions, ProgressionsDTO::LevelKey))};
}

}  // namespace vorlix
