#include "modules/shop/view/ShopComponents.h"

#include "modules/signals/ShopSignals.h"
#include "ostrel/authentication/User.h"
#include "platform/runtime/SignalBus.h"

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
  if (_subScreenSelector->GetCurrentSubscreenId() != shopId.toStdString()) return;
  _bus->Fire(ShopTriggeredSignal{.Trigger = trigger.toStdString(), .Tab = _shopViewModel->BalanceType()});
}

void DealView::Inject(Container& container) {
  Component::Inject(container);
  SetActive(container.Get<IUserModel>().User().HasFacebook());
}

void BonusCodeView::Inject(Container& container) {
  PopupScreenView::Inject(container);
  // The code is not read: no service of the game takes one.
  const auto close = [this] {
    CleanButtons();
    ClosePopup();
  };
  OnClick(closeButton, close);
  OnClick(doneButton, close);
}

}  // namespace vorlix
