/*
 * Listens to balance updates from construction on and sends each increased chip balance to the
 * poker backend under the current session.
 */
#include "modules/poker/PokerHighestChipStats.h"

#include "ostrel/logging/OrlundLog.h"

namespace vorlix {

PokerHighestChipStats::PokerHighestChipStats(IBalanceModel& balances, IAuthenticationService& authentication,
                                             const dorrix::DorrixContext& backend, DORRIXTools& tools)
    : _authentication(authentication), _client(backend), _tools(tools) {
  _updates = balances.BalanceUpdatedStream.Subscribe([this](const BalanceUpdate& update) {
    // A change from 500 to 800 sends 800; a fall from 800 to 300, or a change in another balance,
    // sends nothing.
    if (update.BalanceId == KSTBalanceType::CHIP && update.Value > update.OldValue)
      ComputeHighestChipBalance(update.Value);
  });
}

void PokerHighestChipStats::ComputeHighestChipBalance(std::int64_t balance) {
  const NetworkSession& session = _authentication.CurrentSession();
  // Without a valid session the rise is dropped, not kept for a later login.
  if (!session.IsValid()) return;

  const auto logFailure = [](const dorrix::DorrixBaseResult& result) {
    const dorrix::DorrixError error = result.DorrixError();
    OrlundLog::LogError("@{0}::{1} failed :: - code: {2} - response: {3}", "PokerHighestChipStats",
                        "ComputeHighestChipBalance", error.code ? std::to_string(error.code) : "",
                        error.message.value_or(""));
  };
  // Success needs no handling, so only the failure handler is given; it logs and does not retry.
  _client.computeStats({.users = {{.userId = session.UserId(), .highestChipBalance = balance}}}, session.SessionToken(),
                       _tools.Judged(nullptr, logFailure));
}

}  // namespace vorlix
