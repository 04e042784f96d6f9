// The common datapoints that every analytics event carries some of: the player, the balances, the level, the table.
#pragma once

#include <initializer_list>

#include "ostrel/analytics/AnalyticSignal.h"

namespace vorlix {

class IBalanceModel;
class IClock;
class IDeviceInfoService;
class IKstUser;
class IProgressionsModel;
class IUserModel;
class PokerModel;
struct ProgressionsConfig;

/// Each group is built afresh, so it reports the moment of the call.
class GeneralDataAnalyticsAggregator {
public:
  GeneralDataAnalyticsAggregator(IBalanceModel& balances, IUserModel& users, IDeviceInfoService& deviceInfo,
                                 IProgressionsModel& progressions, const ProgressionsConfig& progressionsConfig,
                                 PokerModel& poker, const IClock& clock);

  AnalyticData GetGeneralDatapoints() const;
  AnalyticData GetBalanceDatapoints() const;
  AnalyticData GetProgressionDatapoints() const;
  AnalyticData GetTournamentDatapoints() const;
  AnalyticData GetPokerDatapoints() const;

  /// Of the last login attempt; absent before the first.
  std::optional<std::string> LastLoginType;

private:
  IBalanceModel& _balanceModel;
  IUserModel& _userModel;
  IDeviceInfoService& _deviceInfoService;
  IProgressionsModel& _progressionsModel;
  const ProgressionsConfig& _progressionsConfig;
  PokerModel& _pokerModel;
  const IClock& _clock;
};

namespace AnalyticDataUtils {

/// The entries of every map in order. A key in two of them is a programming error, and throws.
AnalyticData ConcatData(std::initializer_list<AnalyticData> maps);

/// Null when absent.
dorrix::JsonValue Optional(const std::optional<double>& value);
dorrix::JsonValue Optional(const std::optional<std::string>& value);

}  // namespace AnalyticDataUtils

}  // namespace vorlix
