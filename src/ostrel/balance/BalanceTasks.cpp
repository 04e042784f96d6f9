/*
 * Loads balances as steps of a sequence, with callbacks guarded by the task's run.
 */
#include "ostrel/balance/BalanceTasks.h"

namespace vorlix {

void FetchAllSupportedBalancesTask::Execute() {
  TimedAbstractTask::Execute();
  LoadFrom(0);
}

void FetchAllSupportedBalancesTask::LoadFrom(std::size_t index) {
  // An empty list completes at once.
  if (index == _config.SupportedIds.size()) return Complete();
  _balances.LoadBalanceAsync(_config.SupportedIds[index], _run.Guard([=, this](std::int64_t) { LoadFrom(index + 1); }),
                             _run.Guard([this] { _sequence.Abort(); }));
}

void FetchBalanceTask::Execute() {
  TimedAbstractTask::Execute();
  // Without an `onFailure`, giving up in the dialog arrives here as -1, which aborts.
  _balances.LoadBalanceAsync(_balanceId,
                             _run.Guard([this](std::int64_t amount) { amount < 0 ? _sequence.Abort() : Complete(); }));
}

}  // namespace vorlix
