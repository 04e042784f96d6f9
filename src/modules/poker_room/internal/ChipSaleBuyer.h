// Buys the big chip sale that a folded player is offered at a ring table, and counts its chips on the balance.
#pragma once

#include <memory>
#include <string>

#include "ostrel/store_products/StoreProduct.h"

namespace vorlix {

class IBalanceModel;
class IInteractivePurchaseService;

/// One for the game's life, not one for each table: the player may leave the table while the payment sheet is up,
/// and the chips must still reach the balance that the dashboard shows.
class ChipSaleBuyer {
public:
  /// Without a purchase service there is nothing to buy with.
  ChipSaleBuyer(std::shared_ptr<IInteractivePurchaseService> purchases, IBalanceModel& balances)
      : _purchases(std::move(purchases)), _balances(balances) {}

  bool CanBuy() const { return _purchases != nullptr; }
  void Buy(const std::shared_ptr<VirtualCurrencyProduct>& sale, const std::string& successMessage);

private:
  std::shared_ptr<IInteractivePurchaseService> _purchases;
  IBalanceModel& _balances;
};

}  // namespace vorlix
