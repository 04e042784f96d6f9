// The Sit-n-Go lobby's road to the backend's tournaments, and to the poker model that the table reads.
#pragma once

#include <vector>

#include "modules/poker/PokerOptions.h"
#include "platform/runtime/Callback.h"

namespace vorlix {

/// The tournaments on offer, sorted. It lasts from one visit of the lobby to the next.
class ISitNGoModel {
public:
  virtual ~ISitNGoModel() = default;

  virtual std::vector<PokerSitNGoOptionsVO>& TableConfigList() = 0;
};

class ISitNGoService {
public:
  virtual ~ISitNGoService() = default;

  /// Refills the model. On failure the model keeps what it had.
  virtual void GetAllAvailableSitNGoConfigs(Action complete, Action errorCallback = {}) = 0;
  /// Makes that tournament, a freeze-out, the one that the next table asks for.
  virtual void PopulatePokerRoomOptions(const PokerSitNGoOptionsVO& options) = 0;
};

/// One level of the lobby's slider: a buy-in and the first two prizes, 0 for one that is missing.
struct SitNGoSliderData {
  std::int64_t BuyIn = 0;
  std::int64_t FirstPrize = 0;
  std::int64_t SecondPrize = 0;

  static SitNGoSliderData From(const PokerSitNGoOptionsVO& option) {
    const auto prize = [&](int position) -> std::int64_t {
      for (const PokerPrizeModelVO& prize : option.Prizes) {
        if (prize.Position == position) return prize.Value;
      }
      return 0;
    };
    return {option.BuyIn, prize(1), prize(2)};
  }
  bool PokerSitNGoConfigBelongsTo(const PokerSitNGoOptionsVO& option) const { return From(option) == *this; }
  bool operator==(const SitNGoSliderData&) const = default;
};

}  // namespace vorlix
