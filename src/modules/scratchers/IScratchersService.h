// Scratch cards: the backend deals one ticket at a time, with its outcome settled, from the "scratcher" balance.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "ostrel/feature_config/Feature.h"
#include "platform/runtime/Callback.h"

namespace vorlix {

struct ScratcherDataModel {
  std::string Id;
  bool IsWin = false;
  bool IsFree = false;
  std::int64_t Reward = 0;
  std::string RewardType;
  /// The amounts printed on the card, one for each cell.
  std::vector<double> Values;
  int Multiplier = 1;
};

class IScratchersService : public virtual IFeatureModel {
public:
  static constexpr int NoMoreScratchersErrorCode = 100030;

  virtual const std::optional<ScratcherDataModel>& CurrentScratcher() const = 0;
  virtual bool FreeScratchersPending() const = 0;
  /// The tickets left, counting the one in play.
  virtual std::int64_t ScratchersLeft() const = 0;
  /// Succeeds without a ticket when none is left.
  virtual void FetchNextScratcher(Action callback, Action errorCallback) = 0;
  virtual void ClaimScratcher(const ScratcherDataModel& scratcher, Action callback, Action errorCallback) = 0;
  /// With `showReconnectPopup` a failure offers to try again, and giving up calls `error`.
  virtual void RefreshScratchersBalance(Action callback, Action error, bool showReconnectPopup) = 0;
};

}  // namespace vorlix
