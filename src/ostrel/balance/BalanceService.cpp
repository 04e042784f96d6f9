/*
 * Sends balance requests to the backend and writes the amount of each successful load, adjustment
 * or set into BalanceModel before the caller hears of it. Answers pass through DORRIXTools, which
 * picks the success or the failure branch. A failed load or adjustment goes to the caller's
 * failure callback or, without one, to the reconnect dialog, whose retry sends the request again.
 * A failed set just completes with -1, and a delete leaves the model as it is.
 */
#include "ostrel/balance/BalanceService.h"

#include <algorithm>

#include "ostrel/authentication/IAuthenticationService.h"
#include "ostrel/backend/DORRIXTools.h"
#include "ostrel/balance/BalanceModel.h"
#include "ostrel/logging/OrlundLog.h"
#include "ostrel/screens/IReconnectDialogService.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/Random.h"

namespace vorlix {
namespace {

struct BalanceLoadException : HandledException {};
struct BalanceSetException : HandledException {};
struct BalanceUpdateException : HandledException {};

// Handed to `onComplete` in place of an amount, so callers tell failure by a negative number.
constexpr std::int64_t GivenUp = -1;
/// The backend's own refusal of an adjustment that it will never take. A status alone may come from a host or a proxy
/// on the way, and is tried again as any other failure.
constexpr int AdjustmentRefused = 400010;

}  // namespace

BalanceService::BalanceService(const dorrix::DorrixContext& backend, DORRIXTools& tools, BalanceModel& balanceModel,
                               IUserModel& userModel, IAuthenticationService& authentication,
                               IReconnectDialogService& reconnectDialog, const IClock& clock, IRandom& random)
    : _client(backend, dorrix::MasterSecret::Included),
      _appId(backend.Environment.appId),
      _tools(tools),
      _balanceModel(balanceModel),
      _userModel(userModel),
      _authentication(authentication),
      _reconnectDialog(reconnectDialog),
      _clock(clock),
      _random(random) {}

// The id is resolved once, so a retry loads the same balance even if the default has changed
// meanwhile. The retry passes no `onFailure` because it is offered only when there was none.
void BalanceService::LoadBalanceAsync(BalanceId balanceId, AmountCallback onComplete, Action onFailure) {
  const std::string id = Resolve(balanceId);
  const auto loaded = [=, this](const auto& result) { Store(id, result.Model.value_or({}).value, onComplete); };
  const auto failed = [=, this](const dorrix::DorrixBaseResult& result) {
    OrlundLog::LogError("Load balance failed. Check response - {0}. ", result.getResponseJson());
    OrlundLog::LogHandledException(BalanceLoadException());
    Fail(
        id, result.getResponseJson(), onFailure, [=, this] { LoadBalanceAsync(id, onComplete); }, onComplete);
  };
  _client.getBalance(AddressOf(id), _authentication.CurrentSession().SessionToken(), _tools.Judged(loaded, failed));
}

// The request's id is drawn here and not in PostAdjustment, which a retry calls again, so all
// attempts at one adjustment share it. The metadata splits the increment by sign: -30 gives
// WonItems 0 and BetItems 30, and 30 gives the reverse.
void BalanceService::UpdateBalanceAsync(BalanceAdjustment adjustment, AmountCallback onComplete, Action onFailure) {
  const std::int64_t increment = adjustment.Increment;
  dorrix::BalanceV1AdjustmentRequestModel request{.balanceId = Resolve(adjustment.BalanceId),
                                                  .value = static_cast<double>(increment),
                                                  .clientUUID = _random.Uuid(),
                                                  .source = adjustment.Source,
                                                  .metadata = {{"WonItems", std::max<std::int64_t>(increment, 0)},
                                                               {"BetItems", std::max<std::int64_t>(-increment, 0)}}};
  if (adjustment.FreeItems) request.metadata["freeItems"] = increment;
  PostAdjustment(std::move(request), adjustment.AutoLogout, std::move(onComplete), std::move(onFailure));
}

// Expects the request to have its balance id, which UpdateBalanceAsync fills in. The failure
// branch keeps a copy of the whole request for the retry.
void BalanceService::PostAdjustment(dorrix::BalanceV1AdjustmentRequestModel request, bool autoLogout,
                                    AmountCallback onComplete, Action onFailure) {
  const std::string id = *request.balanceId;
  // Set anew for every attempt, unlike the request's id, so a retry after a long wait in the
  // dialog carries the current time.
  request.clientCreatedDate = dorrix::DateTime(_clock.UtcNow());
  const auto adjusted = [=, this](const auto& result) {
    Store(id, result.Model.value_or({}).balanceValue, onComplete);
  };
  const auto failed = [=, this](const dorrix::DorrixBaseResult& result) {
    OrlundLog::LogError("Update balance failed. Check response - {0}. ", result.getResponseJson());
    OrlundLog::LogHandledException(BalanceUpdateException());
    // The backend will never take this adjustment: asking the player to retry would only be refused again.
    if (result.ResponseStatusCode() == 403 && result.DorrixError().code == AdjustmentRefused) {
      OrlundLog::LogWarning(
          fmt::format("The backend refused to adjust the {} balance by {} for good, and it is not "
                      "tried again: {}",
                      id, request.value.value_or(0), result.DorrixError().message.value_or("")));
      // No dialog here: a caller without `onFailure` gets -1 at once.
      return onFailure ? onFailure() : Call(onComplete, GivenUp);
    }
    // A retry keeps the request's id: the backend may have applied it, and only its answer been lost.
    Fail(
        id, result.getResponseJson(), onFailure, [=, this] { PostAdjustment(request, autoLogout, onComplete, {}); },
        onComplete);
  };
  // The token is read at the time of sending, so a retry uses the session that is current then.
  // With `autoLogout` false an expired session comes to `failed` like other errors.
  _client.postAdjustment(request, AddressOf(id), _authentication.CurrentSession().SessionToken(),
                         _tools.Judged(adjusted, failed, autoLogout));
}

// Offers neither a retry nor a dialog. The model is written only on success, so after a failure it
// keeps its former amount.
void BalanceService::SetBalanceAsync(BalanceId balanceId, std::int64_t balance, AmountCallback onComplete) {
  const std::string id = Resolve(balanceId);
  const auto set = [=, this](const auto& result) { Store(id, result.Model.value_or({}).value, onComplete); };
  const auto failed = [=](const dorrix::DorrixBaseResult& result) {
    OrlundLog::LogError("Set balance failed. Check response - {0}.", result.getResponseJson());
    OrlundLog::LogHandledException(BalanceSetException());
    Call(onComplete, GivenUp);
  };
  _client.postBalance(
      {.value = static_cast<double>(balance), .wholeNumber = true, .metadata = {{"debugTokens", balance}}},
      AddressOf(id), _tools.Judged(set, failed));
}

// `onComplete` runs only once a delete has succeeded, and giving up in the dialog calls nothing.
// The retry passes on the id as it was given, so an absent one is resolved again to the default of
// that moment.
void BalanceService::DeleteBalanceAsync(BalanceId balanceId, Action onComplete) {
  _client.deleteBalance(AddressOf(Resolve(balanceId)), [=, this](const auto& result) {
    // Copies the response text because the retry may run when the result it came from is gone.
    const auto retry = [=, this, response = result.getResponseJson()] {
      OrlundLog::LogError("Delete balance failed. Check response - {0}. Reattempting...", response);
      DeleteBalanceAsync(balanceId, onComplete);
    };
    _tools.ProcessResult(result, _reconnectDialog, onComplete, retry, {});
  });
}

std::string BalanceService::Resolve(const BalanceId& balanceId) const {
  return balanceId.value_or(_balanceModel.DefaultBalanceId());
}

// The user's id is read for each request, so one made after a change of user goes to the new user.
// An empty id is sent as a default Text instead of an empty string.
dorrix::BalanceAddress BalanceService::AddressOf(const std::string& balanceId) const {
  const std::string& userId = _userModel.User().Id();
  return {.idProvider = "dorrix",
          .appId = _appId,
          .entityType = "user",
          .entityId = userId.empty() ? dorrix::Text() : userId,
          .balanceType = balanceId};
}

// An answer without an amount counts as 0, and fractions are cut off, so 12.7 is stored as 12. The
// bound lies just under the largest 64-bit integer, about 9.22e18, because converting a double
// beyond that range is undefined: 1e19 is stored as 9e18.
void BalanceService::Store(const std::string& balanceId, std::optional<double> answered,
                           const AmountCallback& onComplete) {
  constexpr double Largest = 9e18;
  const auto amount = static_cast<std::int64_t>(std::clamp(answered.value_or(0), -Largest, Largest));
  _balanceModel.SetBalance(amount, balanceId);
  Call(onComplete, amount);
}

// With an `onFailure`, neither the dialog nor `onComplete` is used, so the caller hears of a
// failure once.
void BalanceService::Fail(const std::string& balanceId, const std::string& response, const Action& onFailure,
                          Action retry, AmountCallback onComplete) {
  if (onFailure) return onFailure();
  _reconnectDialog.ShowReconnectDialog(
      std::move(retry), [onComplete] { Call(onComplete, GivenUp); }, response, balanceId);
}

}  // namespace vorlix
