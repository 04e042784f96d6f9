/*
 * Fetches and claims the bonus through the backend client and writes the result into the shared
 * data model. A successful fetch maps the status, arms a timer for the next bonus and then calls
 * back. When the timer ends, or when the app regains focus after the due time, OnReady marks the
 * model ready and raises OnTimeExpired. Logout cancels the timer and drops the loaded mark,
 * DataSet, which decides whether an unforced request is answered without the backend.
 */
#include "modules/hourly_bonus/internal/HourlyBonusService.h"

#include "dorrix/json/JsonHelpers.h"
#include "ostrel/authentication/IAuthenticationService.h"
#include "ostrel/authentication/IUserService.h"
#include "ostrel/backend/DORRIXTools.h"
#include "ostrel/logging/OrlundLog.h"
#include "platform/runtime/Text.h"

namespace vorlix {
namespace {

struct HourlyBonusGetStatusException : HandledException {};
struct HourlyBonusClaimException : HandledException {};

constexpr char StatusFetchSuccess[] = "Hourly Bonus Status Fetched Successfully";

/// The value of a prize named in any letter case, or -1.
int PrizeValue(const dorrix::Map& prizes, std::string_view name) {
  // The key and the inner "value" member are both matched in any letter case. A prize that is no
  // map, or whose value is absent or null, leaves the result at -1, which is distinct from a real
  // prize of 0.
  for (const auto& [key, prize] : prizes) {
    if (!text::EqualsIgnoringCase(key, name)) continue;
    if (const auto* const members = prize.As<dorrix::JsonMap>()) {
      for (const auto& [member, value] : *members) {
        if (text::EqualsIgnoringCase(member, "value") && !value.IsNull()) return value.ToInt();
      }
    }
  }
  return -1;
}

// The method text is joined straight onto the service's name, so callers pass their own separator,
// as in "::ClaimBonus".
void LogFailure(std::string_view method, const dorrix::DorrixBaseResult& result) {
  const dorrix::DorrixError error = result.DorrixError();
  // A code of 0 is printed only when a message comes with it; an error with neither logs an empty
  // code.
  const std::string code = error.message || error.code != 0 ? std::to_string(error.code) : "";
  OrlundLog::LogError("@HourlyBonusService{0} failed :: - code: {1} - response: {2}", method, code,
                      error.message.value_or(""));
}

}  // namespace

HourlyBonusService::HourlyBonusService(const dorrix::DorrixContext& backend, DORRIXTools& tools,
                                       IAuthenticationService& authentication, IUserService& users,
                                       IHourlyBonusDataModel& model, FrameLoop& loop, Application& application)
    : _client(backend), _tools(tools), _authentication(authentication), _model(model), _loop(loop) {
  _subscriptions += application.FocusChanged.Subscribe([this](bool hasFocus) { OnAppFocus(hasFocus); });
  _subscriptions += users.LogoutFinished.Subscribe([this] {
    _timer.Cancel();
    // Makes the next unforced request go to the backend, so one user's status is not shown to the
    // next.
    _model.DataSet = false;
  });
}

void HourlyBonusService::GetBonusStatus(bool forceGet, Action callback, Action onError) {
  // The callback runs inside this call, before it returns, and the timer is left as it is.
  if (!forceGet && _model.DataSet) return Call(callback);
  const auto fetched = [=, this](const auto& result) {
    OrlundLog::LeaveBreadcrumbTrail(StatusFetchSuccess);
    // The model must be filled and marked as loaded before the callback, which reads it.
    MapHourlyCheckResponseModel(*result.Model);
    _model.DataSet = true;
    Call(callback);
  };
  const auto failed = [=, this](const dorrix::DorrixBaseResult& result) {
    LogFailure(" - GetBonusStatus", result);
    OrlundLog::LogHandledException(HourlyBonusGetStatusException());
    // After a failure the old status no longer answers unforced requests, so the next one tries
    // the backend again.
    _model.DataSet = false;
    Call(onError);
  };
  _client.getMultiBonusData({.type = BonusType}, _authentication.CurrentSession().SessionToken(),
                            _tools.Judged(fetched, failed));
}

// Copies the status into the model, prizes included, and arms the timer.
void HourlyBonusService::MapHourlyCheckResponseModel(const dorrix::BonusV1MultiBonus& status) {
  _model.SetCurrentTime(status.currentTime.Utc());
  _model.NextBonusTime = status.nextTime.Utc();
  _model.InstantPrize = PrizeValue(status.prizes, "instantPrize");
  _model.MysteryPrize = PrizeValue(status.prizes, "mysteryPrize");
  _model.Ready = status.ready;
  _model.UpTo = status.upTo;
  // Both times come from the server, so a wrong local clock does not shift the wait: 12:00 now and
  // 12:45 next gives 45 minutes.
  ArmTimer(status.nextTime.Utc() - status.currentTime.Utc());
}

// Sends "hourlyBonus" as the type and the caller's bonusType as the prize. The model is not
// updated, so a caller that needs the new status must follow with a forced GetBonusStatus.
void HourlyBonusService::ClaimBonus(const std::string& bonusType, Action callback, Action errorCallback) {
  const auto claimed = [=](const auto& result) {
    OrlundLog::LogDebug("Hourly Bonus Claim Response :: -  response: " + result.getResponseJson());
    OrlundLog::LeaveBreadcrumbTrail(StatusFetchSuccess);
    Call(callback);
  };
  const auto failed = [=](const dorrix::DorrixBaseResult& result) {
    LogFailure("::ClaimBonus", result);
    OrlundLog::LogHandledException(HourlyBonusClaimException());
    Call(errorCallback);
  };
  _client.postMultiBonusClaim({.type = BonusType, .prize = bonusType}, _authentication.CurrentSession().SessionToken(),
                              _tools.Judged(claimed, failed));
}

// Reached from the timer and from OnAppFocus. Ready is set before the event, so that listeners
// find the model up to date.
void HourlyBonusService::OnReady() {
  _timer.Cancel();
  _model.Ready = true;
  OnTimeExpired.Raise();
}

// No timer runs while the app is in the background; coming back works out afresh what is left.
void HourlyBonusService::OnAppFocus(bool hasFocus) {
  _timer.Cancel();
  if (!hasFocus || !_model.DataSet || !_authentication.HasValidSession()) return;
  // The bonus fell due while the app was away, so it is announced at once. Otherwise only the rest
  // is armed: 45 minutes, less 10 in the background, leaves 35.
  if (_model.NextBonusTime <= _model.CurrentTime()) return OnReady();
  ArmTimer(_model.TimeLeft());
}

void HourlyBonusService::ArmTimer(Seconds due) {
  // A time already past gives a negative wait, which is raised to zero.
  _timer = _loop.After(std::max(due, Seconds{}), [this] { OnReady(); });
}

}  // namespace vorlix
