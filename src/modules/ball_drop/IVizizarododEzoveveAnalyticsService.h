// Turns the machine's reports into its analytics signals on the bus.
#pragma once

#include <cstdint>

namespace vorlix {

// The four calls take the same picture of the machine: drops, tier, jackpot, base prizes and time
// to reset. The largest base prize comes before the smallest, and both share the jackpot's type,
// so swapped arguments still compile.
class IVizizarododEzoveveAnalyticsService {
public:
  virtual ~IVizizarododEzoveveAnalyticsService() = default;

  virtual void FireMMPopupShownSignal(int dropsAvailable, int tier, std::int64_t jackpot, std::int64_t maxBasePrize,
                                      std::int64_t minBasePrize, double timeToReset) = 0;
  virtual void FireMMDropRequestedSignal(int dropsAvailable, int tier, std::int64_t jackpot, std::int64_t maxBasePrize,
                                         std::int64_t minBasePrize, double timeToReset) = 0;
  // The coins won come first here, ahead of the drops that open the other three calls.
  virtual void FireMMCollectedSignal(std::int64_t coinsRewarded, int dropsAvailable, int tier, std::int64_t jackpot,
                                     std::int64_t maxBasePrize, std::int64_t minBasePrize, double timeToReset) = 0;
  virtual void FireMMConfigSignal(int dropsAvailable, int tier, std::int64_t jackpot, std::int64_t maxBasePrize,
                                  std::int64_t minBasePrize, double timeToReset) = 0;
};

}  // namespace vorlix
