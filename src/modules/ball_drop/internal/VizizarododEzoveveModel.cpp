/*
 * Keeps the machine's daily state in the preferences and reports drops and prizes through the
 * publishers. Construction first resets the state if a new local day has begun and then builds the
 * tiers from the prize table and the fixed weights. From then on each report is worked out afresh
 * from the stored tier index, the free drops, the gold balance and the clock. A drop goes out
 * twice, first as a report and then as an event that carries the tier's weights.
 */
#include "modules/ball_drop/internal/VizizarododEzoveveModel.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "content/MachinePrizes.h"
#include "dorrix/json/DateTime.h"
#include "ostrel/balance/IBalanceModel.h"
#include "ostrel/logging/OrlundLog.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/Json.h"
#include "platform/runtime/Text.h"
#include "platform/storage/Preferences.h"

namespace vorlix {
namespace {

/// The mark of a local time in the stored day.
constexpr std::uint64_t LocalKind = std::uint64_t{1} << 63;
// Keeps the lower 62 bits, so the two top bits, the local mark among them, are dropped before the
// ticks are read.
constexpr std::uint64_t TicksMask = (std::uint64_t{1} << 62) - 1;

using TierRewards = std::array<int, 6>;

/// The content's table, which the backend bounds what the game may credit by: the two cannot drift apart.
const std::vector<TierRewards>& Rewards() {
  // Parsed once, on first use. If the lambda throws, the static stays uninitialised and the next
  // call tries again.
  static const std::vector<TierRewards> rewards = [] {
    const auto tiers = Json::parse(content::MachinePrizes).at("tiers").get<std::vector<TierRewards>>();
    if (tiers.size() != IVizizarododEzoveveModel::MaxTierIndex + 1) {
      throw std::logic_error("The machine's prize table must have one row for each tier");
    }
    return tiers;
  }();
  return rewards;
}
// The chances stand in the order of a tier's rewards and add up to 1, the last of them, 0.01,
// being the jackpot's.
constexpr std::array<float, 6> Weights{0.21f, 0.24f, 0.23f, 0.23f, 0.08f, 0.01f};

}  // namespace

// An index outside the six prizes pays 0. The jackpot is paid on top of the highest base prize:
// 70000 and 20000 give 90000.
std::int64_t MachinePrize(const VizizarododEzoveveTierData& tier, int rewardIndex) {
  if (rewardIndex < 0 || rewardIndex > IVizizarododEzoveveModel::JackpotPrizeIndex) return 0;
  const std::int64_t prize = tier.Rewards[rewardIndex];
  return rewardIndex == IVizizarododEzoveveModel::JackpotPrizeIndex
             ? prize + tier.Rewards[IVizizarododEzoveveModel::HighestPrizeIndex]
             : prize;
}

VizizarododEzoveveModel::VizizarododEzoveveModel(Preferences& preferences, const IClock& clock, IBalanceModel& balances,
                                                 const PublishMMDropRequestedSignal& dropRequested,
                                                 const PublishMMCollectedSignal& collected,
                                                 const PublishMMConfigSignal& configuration)
    : _preferences(preferences),
      _clock(clock),
      _balances(balances),
      _dropRequested(dropRequested),
      _collected(collected),
      _configuration(configuration) {
  // The reset runs while the tiers are still empty, so SaveTierIndex stores its 0 without a cap.
  // The tiers must be filled before the constructor ends, because Report and DropBall index into
  // them.
  CheckForReset();
  GetGameData({});
}

std::string VizizarododEzoveveModel::EncodeResetDay(UtcTime localMidnightAsUtc) {
  const auto ticks = static_cast<std::uint64_t>(dorrix::DateTime(localMidnightAsUtc).Ticks());
  // With the top bit set, the signed number is negative, so the stored text starts with a minus
  // sign.
  return std::to_string(static_cast<std::int64_t>(ticks | LocalKind));
}

UtcTime VizizarododEzoveveModel::DecodeResetDay(const std::string& text) {
  // Text that does not parse counts as 0 ticks, and ticks that give no date fall back to a default
  // DateTime.
  const auto binary = static_cast<std::uint64_t>(text::Parse<std::int64_t>(text).value_or(0));
  const auto date = dorrix::DateTime::FromTicks(static_cast<std::int64_t>(binary & TicksMask));
  return date.value_or(dorrix::DateTime()).Utc();
}

LocalTime VizizarododEzoveveModel::ResetDay() const {
  const UtcTime stored = DecodeResetDay(_preferences.GetString(MachineResetKey));
  // The offset in force now is added, and flooring brings the result back to a midnight. A day
  // stored at an offset of one hour and read at two gives 01:00, which floors to 00:00 of the same
  // day.
  return std::chrono::floor<std::chrono::days>(LocalTime{stored.time_since_epoch() + _clock.UtcOffset()});
}

int VizizarododEzoveveModel::TierIndex() const {
  return _preferences.GetInt(TierIndexKey, 0);
}

int VizizarododEzoveveModel::FreeDrops() const {
  return _preferences.GetInt(FreeDropKey, 0);
}

std::int64_t VizizarododEzoveveModel::PayableDrops() const {
  return _balances.GetBalance(KSTBalanceType::GOLD);
}

Seconds VizizarododEzoveveModel::TimeUntilReset() const {
  // Turns negative once the midnight has passed and stays so until a reset stores a new day.
  return ResetDay() + std::chrono::days{NumberOfDaysUntilReset} - _clock.LocalNow();
}

void VizizarododEzoveveModel::CheckForReset() {
  if (!_preferences.HasKey(MachineResetKey)) return Reset();
  // The comparison is strict, so at the very stroke of midnight the old day still holds.
  if (ResetDay() + std::chrono::days{NumberOfDaysUntilReset} < _clock.LocalNow()) Reset();
}

void VizizarododEzoveveModel::Reset() {
  OrlundLog::LeaveBreadcrumbTrail();
  const auto midnight = std::chrono::floor<std::chrono::days>(_clock.LocalNow());
  // Local midnight is turned into UTC before it is stored, and ResetDay adds the offset back.
  _preferences.SetString(MachineResetKey, EncodeResetDay(UtcTime{midnight.time_since_epoch() - _clock.UtcOffset()}));
  _preferences.SetInt(DropsTodayKey, 0);
  // This call also saves the preferences, the new day included, and raises no event. Listeners
  // first hear of the reset from SaveTierIndex, when the free drop is already in place.
  StoreFreeDrops(FreeDropsPerReset);
  SaveTierIndex(0);
  ProgressReset.Raise();
}

void VizizarododEzoveveModel::GetGameData(Action successCallback) {
  // Rebuilding puts the plain weights back, which undoes a jackpot weight that DropBall has
  // raised.
  _tierData.clear();
  for (int tier = 0; tier < static_cast<int>(Rewards().size()); ++tier) {
    _tierData.push_back({.ArtTier = tier + 2, .Rewards = Rewards()[tier], .Chances = Weights});
  }
  Call(successCallback);
  ProgressUpdated.Raise();
}

void VizizarododEzoveveModel::SaveTierIndex(int tierIndex) {
  // The cap is the number of tiers, one past the last index: with four tiers, 7 is stored as 4.
  // Code that reads a row therefore caps the index again at MaxTierIndex.
  if (!_tierData.empty()) tierIndex = std::min(tierIndex, static_cast<int>(_tierData.size()));
  _preferences.SetInt(TierIndexKey, tierIndex);
  ProgressUpdated.Raise();
}

void VizizarododEzoveveModel::StoreFreeDrops(int drops) {
  _preferences.SetInt(FreeDropKey, std::max(drops, 0));
  _preferences.Save();
}

void VizizarododEzoveveModel::SetFreeDrops(int drops) {
  StoreFreeDrops(drops);
  ProgressUpdated.Raise();
}

VizizarododEzoveveModel::ReportValues VizizarododEzoveveModel::Report() const {
  const int tier = std::min(TierIndex(), MaxTierIndex);
  const VizizarododEzoveveTierData& data = _tierData.at(tier);
  constexpr double Limit = 922337203685477;
  // Milliseconds, negative when a reset is due. The bounds keep the value well within the 64-bit
  // integer that the analytics service rounds it to.
  const double timeToReset =
      std::clamp(std::chrono::duration<double, std::milli>(TimeUntilReset()).count(), -Limit, Limit);
  return {.DropsAvailable = NumberOfTriesLeft(),
          .Tier = tier + 1,
          .Jackpot = data.Rewards[JackpotPrizeIndex],
          .MaxBasePrize = data.Rewards[HighestPrizeIndex],
          .MinBasePrize = data.Rewards[LowestPrizeIndex],
          .TimeToReset = timeToReset};
}

void VizizarododEzoveveModel::DropBall() {
  // The report is taken before the event is raised, so it shows the state ahead of whatever the
  // listeners change. No free drop and no gold is taken here.
  const ReportValues report = Report();
  Call(_dropRequested, report.DropsAvailable, report.Tier, report.Jackpot, report.MaxBasePrize, report.MinBasePrize,
       report.TimeToReset);
  std::array<float, 6>& chances = _tierData.at(std::min(TierIndex(), MaxTierIndex)).Chances;
  // Writes into the stored tier, so the weight stays 1 on later drops, even with the flag cleared,
  // until GetGameData runs. The weights then add up to 1.99.
  if (_forceJackpot) chances[JackpotPrizeIndex] = 1;
  DropMedallionRequested.Raise(chances);
}

void VizizarododEzoveveModel::ReportMinigameStarted() {
  const ReportValues report = Report();
  Call(_configuration, report.DropsAvailable, report.Tier, report.Jackpot, report.MaxBasePrize, report.MinBasePrize,
       report.TimeToReset);
}

void VizizarododEzoveveModel::ReportPrizeReached(std::int64_t coins) {
  // Uses the tier stored at this moment: if the tier rose after the drop, the prize is reported
  // under the new one.
  const ReportValues report = Report();
  Call(_collected, coins, report.DropsAvailable, report.Tier, report.Jackpot, report.MaxBasePrize, report.MinBasePrize,
       report.TimeToReset);
}

}  // namespace vorlix
