/*
 * Fetches one ticket at a time, maps it to the card's data model and claims it on request, keeping
 * the ticket, its free flag and the number left as shared state. A fetch has two stages: the
 * ticket is stored, then the balance service is asked for the count, and only after that does the
 * caller hear of success. Failures are logged and passed to the error callback. A successful claim
 * clears the stored ticket, so the next one takes a fresh fetch.
 */
#include "modules/scratchers/internal/ScratchersService.h"

#include "ostrel/authentication/IAuthenticationService.h"
#include "ostrel/backend/DORRIXTools.h"
#include "ostrel/balance/IBalanceModel.h"
#include "ostrel/balance/IBalanceService.h"
#include "ostrel/logging/OrlundLog.h"
#include "platform/runtime/Text.h"

namespace vorlix {
namespace {

struct ScratcherFetchException : HandledException {
  using HandledException::HandledException;
};
struct ScratcherClaimException : HandledException {
  using HandledException::HandledException;
};

}  // namespace

ScratchersService::ScratchersService(std::string featureConfigKey, const dorrix::DorrixContext& backend,
                                     DORRIXTools& tools, IAuthenticationService& authentication,
                                     IBalanceService& balances)
    : Feature(std::move(featureConfigKey)),
      _client(backend),
      _tools(tools),
      _authentication(authentication),
      _balances(balances) {}

std::optional<ScratcherDataModel> ScratchersService::Map(const dorrix::BonusV1Scratcher& ticket) {
  // Both the reward block and the amount inside it must be present, because the amount is read
  // below without a further check.
  if (!ticket.reward.has_value() || !ticket.reward->reward) return std::nullopt;
  const dorrix::JsonValue* const free = ticket.metadata.Find("free");
  // Missing fields fall back to a paid ticket that does not win, with multiplier 1. A fractional
  // multiplier loses its fraction, so 3.7 becomes 3.
  return ScratcherDataModel{
      .Id = ticket._id.value_or(""),
      .IsWin = ticket.isWin.value_or(false),
      .IsFree = free && text::EqualsIgnoringCase(free->ToString(), "true"),
      .Reward = *ticket.reward->reward,
      .RewardType = ticket.reward->rewardType.value_or(""),
      .Values = ticket.values,
      .Multiplier = static_cast<int>(ticket.multiplier.value_or(1)),
  };
}

void ScratchersService::FetchNextScratcher(Action callback, Action errorCallback) {
  const auto fetched = [=, this](const auto& result) {
    std::optional<ScratcherDataModel> ticket = Map(*result.Model);
    if (!ticket) return FailFetch(result.getResponseJson(), errorCallback);
    OrlundLog::LogDebug("ScratcherService::FetchNextScratcher - Scratcher fetched successfully.");
    _currentScratcher = std::move(ticket);
    _freeScratchersPending = _currentScratcher->IsFree;
    RefreshScratchersBalance(callback, errorCallback, false);
  };
  const auto failed = [=, this](const dorrix::DorrixBaseResult& result) {
    _currentScratcher.reset();
    _freeScratchersPending = false;
    _scratchersLeft = 0;
    // Running out of tickets is a normal end, not an error: the success callback runs with no
    // current ticket and a count of 0, so callers have to check CurrentScratcher.
    if (result.DorrixError().code == NoMoreScratchersErrorCode) return Call(callback);
    FailFetch(result.getResponseJson(), errorCallback);
  };
  _client.getMyNextScratcher(_authentication.CurrentSession().SessionToken(), _tools.Judged(fetched, failed));
}

void ScratchersService::FailFetch(const std::string& response, const Action& errorCallback) {
  _currentScratcher.reset();
  _freeScratchersPending = false;
  const std::string message = "Next Scratcher fetch failed. Check response - " + response;
  OrlundLog::LogError("ScratchersService::FetchNextScratcher - " + message);
  OrlundLog::LogHandledException(ScratcherFetchException(message));
  Call(errorCallback);
}

void ScratchersService::RefreshScratchersBalance(Action callback, Action error, bool showReconnectPopup) {
  const auto loaded = [=, this](std::int64_t count) {
    if (count < 0) return Call(error);
    // One is added to the balance: a count of 4 is stored as 5, and the decrement after a claim
    // brings it to 4.
    _scratchersLeft = count + 1;
    Call(callback);
  };
  // With the popup requested the loader gets an empty error action, so error is then left for the
  // negative count above.
  _balances.LoadBalanceAsync(KSTBalanceType::SCRATCHER, loaded, showReconnectPopup ? Action() : error);
}

void ScratchersService::ClaimScratcher(const ScratcherDataModel& scratcher, Action callback, Action errorCallback) {
  const auto claimed = [=, this](const auto&) {
    OrlundLog::LogDebug("ScratcherService::ClaimScratcher - Scratcher claimed successfully.");
    _currentScratcher.reset();
    --_scratchersLeft;
    Call(callback);
  };
  // A failed claim changes neither the ticket nor the count, so the same ticket stays current.
  const auto failed = [=](const dorrix::DorrixBaseResult& result) {
    const std::string message = "Scratcher claim failed. Check response - " + result.getResponseJson();
    OrlundLog::LogError("ScratchersService::ClaimScratcher - " + message);
    OrlundLog::LogHandledException(ScratcherClaimException(message));
    Call(errorCallback);
  };
  _client.postBonusScratcherClaim({.id = scratcher.Id}, _authentication.CurrentSession().SessionToken(),
                                  _tools.Judged(claimed, failed));
}

}  // namespace vorlix
