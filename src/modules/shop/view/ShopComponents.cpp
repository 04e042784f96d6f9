/*
 * Connects small controls to the shop's services, which each component looks up in the container
 * during Inject and does not own. The tab selector changes the shared view model, and the signal
 * proxy reads its tab from that same model.
 */
#include "modules/shop/view/ShopComponents.h"

#include "modules/gift/GiftRedemption.h"
#include "modules/gift/IGiftService.h"
#include "modules/signals/ShopSignals.h"
#include "ostrel/authentication/User.h"
#include "ostrel/balance/IBalanceService.h"
#include "ostrel/screens/IPopupService.h"
#include "platform/runtime/SignalBus.h"
#include "platform/runtime/Text.h"

namespace vorlix {

void ShopBalanceTypeSelector::Inject(Container& container) {
  Component::Inject(container);
  _viewModel = &container.Get<IShopViewModel>();
}

void ShopBalanceTypeSelector::ChangeBalanceType(const QString& balanceType) {
  _viewModel->ChangeBalanceType(balanceType.toStdString());
}

void ShopTriggeredSignalProxy::Inject(Container& container) {
  Component::Inject(container);
  _bus = &container.Get<SignalBus>();
  _shopViewModel = &container.Get<IShopViewModel>();
  _subScreenSelector = &container.Get<ISubScreenSelector>();
}

void ShopTriggeredSignalProxy::OnShopTriggerClicked(const QString& shopId) {
  // The control has already tried to select the shop; if the lobby is still shown, nothing was
  // opened and nothing is reported.
  if (_subScreenSelector->GetCurrentSubscreenId() != shopId.toStdString()) return;
  _bus->Fire(ShopTriggeredSignal{.Trigger = trigger.toStdString(), .Tab = _shopViewModel->BalanceType()});
}

void DealView::Inject(Container& container) {
  Component::Inject(container);
  // Evaluated once, so linking an account later does not bring this view up.
  SetActive(container.Get<IUserModel>().User().HasFacebook());
}

void BonusCodeView::Inject(Container& container) {
  PopupScreenView::Inject(container);
  const auto close = [this] {
    CleanButtons();
    ClosePopup();
  };
  OnClick(closeButton, close);
  // A code is a gift code; the popup has gone before the backend answers, so the answer takes services only.
  OnClick(doneButton, [this, close, &gifts = container.Get<IGiftService>(),
                       &balances = container.Get<IBalanceService>(), &popups = container.Get<IPopupService>()] {
    // Copied into a string of its own before close() takes the popup and its input field away.
    const std::string code(text::Trim(inputField->Text()));
    close();
    // Blank input, spaces included, only closes the popup and sends no request.
    if (code.empty()) return;
    gifts.Redeem(
        code, [&balances, &popups](const GiftReward& reward) { ShowGiftRedeemed(balances, popups, reward); },
        [&popups] { popups.ShowMessageDialog("Bonus code", "That code is not valid, or has already been redeemed."); });
  });
}

}  // namespace vorlix
