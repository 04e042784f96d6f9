/*
 * Sends the bonus backend two separate requests, one for the state of the daily bonus and one for
 * its streak multipliers, and keeps each answer in an optional member that stays empty until the
 * first answer is in. Each request pairs a success handler with a failure handler. Both write the
 * member before they call back, so a callback can read the new value at once. A failure stores a
 * fallback model instead of clearing the member, so a filled optional means answered, not
 * succeeded.
 */
#include "modules/daily_bonus/internal/DailyBonusService.h"

#include "ostrel/authentication/IAuthenticationService.h"
#include "ostrel/backend/DORRIXTools.h"
#include "ostrel/logging/OrlundLog.h"

namespace vorlix {
namespace {

struct DailyBonusFetchException : HandledException {
  using HandledException::HandledException;
};
struct DailyBonusConfigFetchException : HandledException {
  using HandledException::HandledException;
};

}  // namespace

DailyBonusService::DailyBonusService(std::string isActiveKey, const dorrix::DorrixContext& backend, DORRIXTools& tools,
                                     IAuthenticationService& authentication)
    : Feature(std::move(isActiveKey)), _client(backend), _tools(tools), _authentication(authentication) {}

void DailyBonusService::GetDailyBonusConfig(Action callback, Action errorCallback) {
  // The handlers copy both callbacks because they may run after this method has returned. They
  // hold a plain `this`, so they must not run once the service is gone.
  const auto fetched = [=, this](const auto& result) {
    OrlundLog::LogDebug("DailyBonusService::GetDailyBonusConfig - DailyBonus config gotten successfully.");
    // An answer without a value still counts as a success: the multipliers become an empty list,
    // for which DailyBonusValues gives no rewards.
    const auto& value = result.Model->value;
    _dailyBonusConfig = DailyBonusConfigModel{
        .DailyMultipliers = value.has_value() ? std::vector<double>(value->streakMultipliers) : std::vector<double>()};
    Call(callback);
  };
  const auto failed = [=, this](const dorrix::DorrixBaseResult& result) {
    const std::string message = "Daily Bonus get config failed. Check response - " + result.getResponseJson();
    OrlundLog::LogError("DailyBonusService::GetDailyBonusConfig - " + message);
    OrlundLog::LogHandledException(DailyBonusConfigFetchException(message));
    // Also drops multipliers kept from an earlier success.
    _dailyBonusConfig = DailyBonusConfigModel{};
    Call(errorCallback);
  };
  _client.getBonusConfigByKey({.key = BonusType}, _tools.Judged(fetched, failed));
}

void DailyBonusService::FetchDailyBonus(Action callback, Action errorCallback) {
  const auto fetched = [=, this](const auto& result) {
    OrlundLog::LogDebug("DailyBonusService::FetchDailyBonus - DailyBonus fetched successfully.");
    const dorrix::BonusV1SimpleBonus& bonus = *result.Model;
    // Fields that the backend leaves out get defaults: no amounts, and a streak of 1, which is the
    // first day.
    _dailyBonus = DailyBonusDataModel{.Ready = bonus.ready,
                                      .BonusWon = bonus.bonusWon.value_or(0),
                                      .AwardedBonus = bonus.awardedBonus.value_or(0),
                                      .Streak = bonus.streak.value_or(1)};
    Call(callback);
  };
  const auto failed = [=, this](const dorrix::DorrixBaseResult& result) {
    const std::string message = "Daily Bonus fetch failed. Check response - " + result.getResponseJson();
    OrlundLog::LogError("DailyBonusService::FetchDailyBonus - " + message);
    OrlundLog::LogHandledException(DailyBonusFetchException(message));
    // Streak 0 differs from the 1 of an answer without a streak: CurrentDailyBonusDay keeps it as
    // day 0, which matches no card.
    _dailyBonus = DailyBonusDataModel{.Streak = 0};
    Call(errorCallback);
  };
  _client.postSimpleBonus({.type = BonusType}, _authentication.CurrentSession().SessionToken(),
                          _tools.Judged(fetched, failed));
}

void DailyBonusService::CollectDailyBonus() {
  // Changes the local copy only and sends nothing; the next fetch overwrites it. Before the first
  // answer there is nothing to mark.
  if (_dailyBonus) _dailyBonus->SetNotReady();
}

}  // namespace vorlix
