// The signals of the daily and hourly bonuses, and of gift codes.
#pragma once

#include <optional>
#include <string>

namespace vorlix {

struct DailyBonusTriggeredSignal {
  int LoginStreak = 0;
};

struct DailyBonusDisplayedSignal {};
struct DailyBonusTapCollectSignal {};

struct DailyBonusRewardSignal {
  int ChipsGained = 0;
};

struct DailyBonusClosedSignal {};

struct HourlyBonusTriggeredSignal {};
struct HourlyBonusEnteredSignal {};
struct HourlyBonusCollectedSignal {};

struct HourlyBonusRewardedSignal {
  int ChipsGained = 0;
};

struct HourlyBonusClosedSignal {};

struct GiftClaimedSignal {
  std::string giftCode;
  std::string giftCurrency;
  std::optional<int> giftAmount;
};

struct GiftClaimFailedSignal {
  std::string giftCode;
  /// The backend's message; absent without an error body.
  std::optional<std::string> reason;
};

}  // namespace vorlix
