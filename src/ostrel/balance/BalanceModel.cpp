/*
 * Keeps the amounts in a map that is written before either event is raised, so a listener that
 * reads the balance already sees the new amount.
 */
#include "ostrel/balance/BalanceModel.h"

#include "ostrel/logging/OrlundLog.h"

namespace vorlix {

std::int64_t BalanceModel::GetBalance(const std::string& balanceId) const {
  const auto stored = _balances.find(Resolve(balanceId));
  if (stored != _balances.end()) return stored->second;
  OrlundLog::LogError("balance {0} does not exist", Resolve(balanceId));
  return 0;
}

// An id never stored counts from 0 after the logged error, so adjusting it by 5 reports 0 and 5.
void BalanceModel::AdjustBalance(std::int64_t amount, const std::string& balanceId) {
  const std::int64_t old = GetBalance(balanceId);
  Store({Resolve(balanceId), old, old + amount});
}

// A first set reports its amount as the old one too, so listeners see no change.
void BalanceModel::SetBalance(std::int64_t amount, const std::string& balanceId) {
  const auto stored = _balances.find(Resolve(balanceId));
  Store({Resolve(balanceId), stored == _balances.end() ? amount : stored->second, amount});
}

const std::string& BalanceModel::Resolve(const std::string& balanceId) const {
  return balanceId.empty() ? _defaultBalanceId : balanceId;
}

void BalanceModel::Store(BalanceUpdate update) {
  _balances[update.BalanceId] = update.Value;
  BalanceUpdated.Raise(update.BalanceId, update.OldValue, update.Value);
  BalanceUpdatedStream.Raise(update);
}

}  // namespace vorlix
