// Redeems the code that the player typed, and brings the balances up to date once the backend has paid.
#pragma once

#include "modules/gift/IGiftService.h"
#include "modules/gift/view/GiftCodePopupView.h"

namespace vorlix {

class IBalanceService;
class IPopupService;

class GiftCodePresenter final : public Presenter<GiftCodePopupView> {
public:
  GiftCodePresenter(IGiftService& gifts, IBalanceService& balances, IPopupService& popups)
      : _gifts(gifts), _balances(balances), _popups(popups) {}

  void RegisterView(GiftCodePopupView& view) override;

private:
  void Redeem(std::string code);
  void OnCodeEdited();

  IGiftService& _gifts;
  IBalanceService& _balances;
  IPopupService& _popups;
};

}  // namespace vorlix
