// The machine's model: its state lives in the player's preferences, its tiers are rebuilt in memory.
#pragma once

#include "modules/ball_drop/IVizizarododEzoveveModel.h"
#include "modules/signals/MachineSignals.h"

namespace vorlix {

class IBalanceModel;
class IClock;
class Preferences;

class VizizarododEzoveveModel final : public IVizizarododEzoveveModel {
public:
  // Counted in calendar days from the local midnight of the last reset, not in spans of 24 hours
  // from the first drop.
  static constexpr int NumberOfDaysUntilReset = 1;
  static constexpr int FreeDropsPerReset = 1;
  static constexpr char FreeDropKey[] = "KEY_FREE_DROP";
  static constexpr char TierIndexKey[] = "KEY_TIER_INDEX";
  static constexpr char MachineResetKey[] = "KEY_MACHINE_RESET";
  // Reset puts this count back to 0 together with the new day.
  static constexpr char DropsTodayKey[] = "KEY_NUMBER_OF_DROPS_TODAY";

  VizizarododEzoveveModel(Preferences& preferences, const IClock& clock, IBalanceModel& balances,
                          const PublishMMDropRequestedSignal& dropRequested, const PublishMMCollectedSignal& collected,
                          const PublishMMConfigSignal& configuration);

  // The reference is to the live list. GetGameData clears and refills it, so references to single
  // tiers must not be kept across that call.
  const std::vector<VizizarododEzoveveTierData>& TierData() const override { return _tierData; }
  // One gold buys one drop, so a free drop and a balance of 12 make 13 tries.
  int NumberOfTriesLeft() const override { return FreeDrops() + static_cast<int>(PayableDrops()); }
  int TierIndex() const override;
  Seconds TimeUntilReset() const override;
  bool UserCanDrop() const override { return HasFreeDrops() || CanPayForDrop(); }
  bool HasFreeDrops() const override { return FreeDrops() > 0; }
  int FreeDrops() const override;
  bool ForceJackpot() const override { return _forceJackpot; }
  // Takes effect at the next DropBall. Clearing it does not bring back a weight already raised;
  // GetGameData does.
  void SetForceJackpot(bool force) override { _forceJackpot = force; }

  std::int64_t PayableDrops() const;
  bool CanPayForDrop() const { return PayableDrops() > 0; }

  void CheckForReset() override;
  void GetGameData(Action successCallback) override;
  void SaveTierIndex(int tierIndex) override;
  void SetFreeDrops(int drops) override;
  void Reset() override;
  // This and the other one-line requests keep nothing in the model; they pass the call on to
  // whoever listens to the event.
  void SetWinningSlot(int slot) override { SetWinningSlotRequested.Raise(slot); }
  void TurnOffRewardTriggers() override { TurnOffRewardTriggersRequested.Raise(); }
  void DropBall() override;
  void SetTierUp() override { SetTierUpRequested.Raise(); }
  void SetTierDown() override { SetTierDownRequested.Raise(); }
  void ReportMinigameStarted() override;
  void ReportPrizeReached(std::int64_t coins) override;

  /// The day of the last reset, encoded as the stored key holds it.
  static std::string EncodeResetDay(UtcTime localMidnightAsUtc);
  // Gives the UTC instant of the stored midnight, which in a zone an hour ahead is 23:00 of the
  // day before.
  static UtcTime DecodeResetDay(const std::string& text);

private:
  // One snapshot of the figures that the three publishers share, in the order of their arguments.
  // Tier counts from 1 here, while the stored index counts from 0, and TimeToReset is in
  // milliseconds.
  struct ReportValues {
    int DropsAvailable;
    int Tier;
    std::int64_t Jackpot;
    std::int64_t MaxBasePrize;
    std::int64_t MinBasePrize;
    double TimeToReset;
  };

  // Stores at least 0 and saves at once but tells no listener, which lets Reset finish its other
  // steps first.
  void StoreFreeDrops(int drops);
  ReportValues Report() const;
  /// The local midnight that opens the day of the last reset.
  LocalTime ResetDay() const;

  Preferences& _preferences;
  const IClock& _clock;
  IBalanceModel& _balances;
  // The publishers are copied, so the constructor's arguments may go away; the three references
  // above must outlive the model.
  PublishMMDropRequestedSignal _dropRequested;
  PublishMMCollectedSignal _collected;
  PublishMMConfigSignal _configuration;
  // Never empty once the constructor has returned.
  std::vector<VizizarododEzoveveTierData> _tierData;
  bool _forceJackpot = false;
};

}  // namespace vorlix
