// What follows a redeemed gift code, wherever the player typed it.
#pragma once

#include <string>

namespace vorlix {

class IBalanceService;
class IPopupService;
struct GiftReward;

/// "You got 3 scratch cards." for what the backend said that a code gave, and a plain word of success when it said
/// nothing that the game knows.
std::string DescribeGift(const GiftReward& reward);

/// The backend has paid whatever the code gives: every balance that a gift may pay is loaded again, and the player
/// is told what it was. Takes no screen, so it may run after the popup that asked has gone.
void ShowGiftRedeemed(IBalanceService& balances, IPopupService& popups, const GiftReward& reward);

}  // namespace vorlix
