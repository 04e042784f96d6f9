/*
 * Sends a gift code to the backend with the current session's token and turns the answer into a
 * signal and a callback. Either outcome is logged first, then fired on the bus, and only then
 * handed to the caller, so bus listeners are told before the caller's callback runs.
 */
#include "modules/gift/internal/GiftService.h"

#include "modules/signals/BonusSignals.h"
#include "ostrel/authentication/IAuthenticationService.h"
#include "ostrel/backend/DORRIXTools.h"
#include "ostrel/logging/OrlundLog.h"
#include "platform/runtime/SignalBus.h"

namespace vorlix {
namespace {

struct GiftClaimException : HandledException {
  using HandledException::HandledException;
};

}  // namespace

void GiftService::Redeem(const std::string& giftCode, Callback<const GiftReward&> callback, Action errorCallback) {
  OrlundLog::LeaveBreadcrumbTrail();
  // Copies the code and both callbacks: the answer may come after the caller's string behind the
  // reference is gone.
  const auto claimed = [=, this](const auto& result) {
    OrlundLog::LogDebug("Gift Claim Response :: -  response: " + result.getResponseJson());
    OrlundLog::LeaveBreadcrumbTrail("Gift claim successfully");
    GiftClaimedSignal claimedSignal{.giftCode = giftCode};
    GiftReward reward;
    // A claim without a reward is still a success: the signal then carries no amount, and the
    // caller gets a default GiftReward.
    if (result.Model->reward.has_value()) {
      claimedSignal.giftAmount = result.Model->reward->amount;
      claimedSignal.giftCurrency = result.Model->reward->type.value_or("");
      reward = {.BalanceType = claimedSignal.giftCurrency, .Amount = claimedSignal.giftAmount.value_or(0)};
    }
    _bus.Fire(claimedSignal);
    Call(callback, reward);
  };
  const auto failed = [=, this](const dorrix::DorrixBaseResult& result) {
    const dorrix::DorrixError error = result.DorrixError();
    // Empty only when the error has neither message nor number; a message with code 0 gives "0".
    const std::string code = error.message || error.code != 0 ? std::to_string(error.code) : "";
    OrlundLog::LogError("@GiftService::ClaimGift failed :: - code: {0} - response: {1}", code,
                        error.message.value_or(""));
    OrlundLog::LogHandledException(
        GiftClaimException("Gift claim failed. Check response - " + error.message.value_or("")));
    _bus.Fire(GiftClaimFailedSignal{.giftCode = giftCode, .reason = error.message});
    Call(errorCallback);
  };
  _client.claimGift({.key = giftCode}, _authentication.CurrentSession().SessionToken(), _tools.Judged(claimed, failed));
}

}  // namespace vorlix
