// The store behind IBalanceModel; the balance service writes the backend's amounts into it.
#pragma once

#include <map>

#include "ostrel/balance/IBalanceModel.h"

namespace vorlix {

class BalanceModel final : public IBalanceModel {
public:
  explicit BalanceModel(const BalanceConfig& config) : _defaultBalanceId(config.DefaultId) {}

  const std::string& DefaultBalanceId() const override { return _defaultBalanceId; }
  // Moves no amounts: calls with an empty id simply go to another entry from now on.
  void SetDefaultBalanceId(std::string balanceId) { _defaultBalanceId = std::move(balanceId); }
  std::int64_t GetBalance(const std::string& balanceId = {}) const override;
  void AdjustBalance(std::int64_t amount, const std::string& balanceId = {}) override;
  void SetBalance(std::int64_t amount, const std::string& balanceId = {});

private:
  // The result refers to the argument or to the default id, so it must not outlive either.
  const std::string& Resolve(const std::string& balanceId) const;
  void Store(BalanceUpdate update);

  std::string _defaultBalanceId;
  // Reading an unknown id adds no entry; only a store does.
  std::map<std::string, std::int64_t> _balances;
};

}  // namespace vorlix
