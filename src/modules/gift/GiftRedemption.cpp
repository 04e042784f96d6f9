/*
 * Words a redeemed gift for the player, and shows that message after asking for fresh balances.
 * The text is built from the reward alone, so the dialog need not wait for the balances.
 */
#include "modules/gift/GiftRedemption.h"

#include <fmt/format.h>

#include "modules/gift/IGiftService.h"
#include "ostrel/balance/IBalanceModel.h"
#include "ostrel/balance/IBalanceService.h"
#include "ostrel/screens/IPopupService.h"
#include "ostrel/utils/FormattingTools.h"

namespace vorlix {
namespace {

struct Unit {
  std::string_view BalanceType;
  std::string_view One;
  std::string_view Many;
};
// A balance type without a row here gets the general message.
constexpr Unit Units[] = {{KSTBalanceType::CHIP, "chip", "chips"},
                          {KSTBalanceType::GOLD, "gold", "gold"},
                          {KSTBalanceType::SCRATCHER, "scratch card", "scratch cards"}};

}  // namespace

std::string DescribeGift(const GiftReward& reward) {
  const auto unit = std::ranges::find(Units, reward.BalanceType, &Unit::BalanceType);
  // An empty type matches no row and ends here too. Otherwise 1 scratcher reads "1 scratch card"
  // and 3 read "3 scratch cards".
  if (unit == std::end(Units) || reward.Amount <= 0) return "Your gift has been added to your balance. Enjoy!";
  return fmt::format("You got {} {}. Enjoy!", FormattingTools::FormatCoins(reward.Amount),
                     reward.Amount == 1 ? unit->One : unit->Many);
}

void ShowGiftRedeemed(IBalanceService& balances, IPopupService& popups, const GiftReward& reward) {
  // All three are loaded whatever the reward says, since its type may be empty or unknown.
  for (const char* const type : {KSTBalanceType::CHIP, KSTBalanceType::GOLD, KSTBalanceType::SCRATCHER}) {
    balances.LoadBalanceAsync(type);
  }
  popups.ShowMessageDialog("Gift redeemed!", DescribeGift(reward));
}

}  // namespace vorlix
