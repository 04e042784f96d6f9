#include "modules/gift/GiftRedemption.h"

#include "ostrel/balance/IBalanceModel.h"
#include "ostrel/balance/IBalanceService.h"
#include "ostrel/screens/IPopupService.h"

namespace vorlix {

void ShowGiftRedeemed(IBalanceService& balances, IPopupService& popups) {
  for (const char* const type : {KSTBalanceType::CHIP, KSTBalanceType::GOLD, KSTBalanceType::SCRATCHER}) {
    balances.LoadBalanceAsync(type);
  }
  popups.ShowMessageDialog("Gift redeemed!", "Your gift has been added to your balance. Enjoy!");
}

}  // namespace vorlix
