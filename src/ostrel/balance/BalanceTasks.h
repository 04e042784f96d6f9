// The tasks that load balances. Each aborts its sequence when it cannot.
#pragma once

#include "ostrel/balance/IBalanceModel.h"
#include "ostrel/balance/IBalanceService.h"
#include "ostrel/orchestration/AbstractTask.h"

namespace vorlix {

/// Loads one after another, and shows no dialog.
class FetchAllSupportedBalancesTask final : public TimedAbstractTask, public IAbortable {
public:
  FetchAllSupportedBalancesTask(IAbortable& sequence, IBalanceService& balances, const BalanceConfig& config)
      : _sequence(sequence), _balances(balances), _config(config) {}

  void Execute() override;
  void Abort() override { Complete(); }

private:
  void LoadFrom(std::size_t index);

  IAbortable& _sequence;
  IBalanceService& _balances;
  const BalanceConfig& _config;
};

/// A failure shows the reconnect dialog first.
class FetchBalanceTask final : public TimedAbstractTask, public IAbortable {
public:
  FetchBalanceTask(IAbortable& sequence, std::string balanceId, IBalanceService& balances)
      : _sequence(sequence), _balanceId(std::move(balanceId)), _balances(balances) {}

  void Execute() override;
  void Abort() override { Complete(); }

private:
  IAbortable& _sequence;
  std::string _balanceId;
  IBalanceService& _balances;
};

}  // namespace vorlix
