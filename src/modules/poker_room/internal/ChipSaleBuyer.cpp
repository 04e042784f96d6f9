#include "modules/poker_room/internal/ChipSaleBuyer.h"

#include "ostrel/balance/IBalanceModel.h"
#include "ostrel/purchases/IInteractivePurchaseService.h"

namespace vorlix {

void ChipSaleBuyer::Buy(const std::shared_ptr<VirtualCurrencyProduct>& sale, const std::string& successMessage) {
  if (!_purchases || !sale) return;
  // Not guarded: the chips must be counted even if the table has closed by then.
  _purchases->PurchaseItem(sale, successMessage,
                           [&balances = _balances, amount = sale->BalanceAmount()](const std::string&) {
                             balances.AdjustBalance(amount, KSTBalanceType::CHIP);
                           },
                           {}, {});
}

}  // namespace vorlix
