// The shop's small components for the screens around it: choosing its tab, reporting what opened it, the deal for
// players with a linked account, and the bonus-code popup.
#pragma once

#include "modules/shop/IShopViewModel.h"
#include "ostrel/screens/view/PopupScreenView.h"
#include "ostrel/subscreens/ISubScreenSelector.h"
#include "platform/scene/Component.h"
#include "platform/scene/Widgets.h"

namespace vorlix {

class SignalBus;

/// Chooses the tab that the shop shows, now or when it next opens: `onClicked: selector.ChangeBalanceType("gold")`.
class ShopBalanceTypeSelector : public Component {
  Q_OBJECT

public:
  Q_INVOKABLE void ChangeBalanceType(const QString& balanceType);

protected:
  void Inject(Container& container) override;

private:
  IShopViewModel* _viewModel = nullptr;
};

/// Tells analytics what opened the shop. A control calls it after it has selected the shop's sub-screen.
class ShopTriggeredSignalProxy : public Component {
  Q_OBJECT
  WIRED(QString, trigger)

public:
  /// Fires only when the sub-screen of that id is the one shown.
  Q_INVOKABLE void OnShopTriggerClicked(const QString& shopId);

protected:
  void Inject(Container& container) override;

private:
  SignalBus* _bus = nullptr;
  IShopViewModel* _shopViewModel = nullptr;
  ISubScreenSelector* _subScreenSelector = nullptr;
};

/// Shown only to a player whose account has Facebook linked, as it was when the view was made.
class DealView : public Component {
  Q_OBJECT

protected:
  void Inject(Container& container) override;
};

/// The popup for a bonus code. Both its buttons close it at once; done also redeems what was typed.
class BonusCodeView : public PopupScreenView {
  Q_OBJECT
  WIRED(vorlix::InputField*, inputField)
  WIRED(vorlix::Button*, doneButton)

protected:
  void Inject(Container& container) override;
};

/// Marks a control that buys at once, without the shop.
class ImpulseBuyButton : public Component {
  Q_OBJECT
};

}  // namespace vorlix
