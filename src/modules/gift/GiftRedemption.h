// What follows a redeemed gift code, wherever the player typed it.
#pragma once

namespace vorlix {

class IBalanceService;
class IPopupService;

/// The backend has paid whatever the code gives: every balance that a gift may pay is loaded again, and the player
/// is told. Takes no screen, so it may run after the popup that asked has gone.
void ShowGiftRedeemed(IBalanceService& balances, IPopupService& popups);

}  // namespace vorlix
