// The ball-drop machine's state and rules: a free drop a day, drops paid with gold, and a tier that rises with each.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "platform/runtime/Event.h"
#include "platform/runtime/Time.h"

namespace vorlix {

struct VizizarododEzoveveTierData {
  int ArtTier = 0;
  /// Chips for each reward index; index 5 is the jackpot.
  std::array<int, 6> Rewards{};
  /// The weight of each reward index in a draw.
  std::array<float, 6> Chances{};
};

class IVizizarododEzoveveModel {
public:
  static constexpr int MaxTierIndex = 3;
  static constexpr int LowestPrizeIndex = 3;
  static constexpr int HighestPrizeIndex = 4;
  static constexpr int JackpotPrizeIndex = 5;

  virtual ~IVizizarododEzoveveModel() = default;

  virtual const std::vector<VizizarododEzoveveTierData>& TierData() const = 0;
  virtual int NumberOfTriesLeft() const = 0;
  /// Up to 4, which means that every tier has been played; readers clamp it to `MaxTierIndex`.
  virtual int TierIndex() const = 0;
  /// Negative once the next midnight has passed.
  virtual Seconds TimeUntilReset() const = 0;
  virtual bool UserCanDrop() const = 0;
  virtual bool HasFreeDrops() const = 0;
  virtual int FreeDrops() const = 0;
  virtual bool ForceJackpot() const = 0;
  virtual void SetForceJackpot(bool force) = 0;

  /// Resets once the local midnight after the last reset has passed.
  virtual void CheckForReset() = 0;
  /// Rebuilds the tiers; the callback runs before it returns.
  virtual void GetGameData(Action successCallback) = 0;
  virtual void SaveTierIndex(int tierIndex) = 0;
  virtual void SetFreeDrops(int drops) = 0;
  virtual void Reset() = 0;
  virtual void SetWinningSlot(int slot) = 0;
  virtual void TurnOffRewardTriggers() = 0;
  /// Reports the drop and asks for the ball with the tier's weights; the caller has paid already.
  virtual void DropBall() = 0;
  virtual void SetTierUp() = 0;
  virtual void SetTierDown() = 0;
  virtual void ReportMinigameStarted() = 0;
  virtual void ReportPrizeReached(std::int64_t coins) = 0;

  Event<> ProgressUpdated;
  Event<> ProgressReset;
  Event<int> SetWinningSlotRequested;
  Event<> TurnOffRewardTriggersRequested;
  Event<const std::array<float, 6>&> DropMedallionRequested;
  Event<> SetTierUpRequested;
  Event<> SetTierDownRequested;
};

/// The prize of a reward index in a tier: the jackpot also pays the largest base prize.
std::int64_t MachinePrize(const VizizarododEzoveveTierData& tier, int rewardIndex);

/// Slots 1 to 9 along the foot, and 10 for the jackpot bucket.
constexpr int RewardIndexOfSlot(int slot) {
  return slot <= 5 ? slot - 1 : slot <= 9 ? 9 - slot : slot - 5;
}

}  // namespace vorlix
