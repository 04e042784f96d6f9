// The popup in which the player types a gift code and redeems it.
#pragma once

#include "ostrel/screens/view/PopupScreenView.h"
#include "ostrel/utils/Presenter.h"

namespace vorlix {

class GiftCodePopupView : public PopupScreenView {
  Q_OBJECT
  WIRED(vorlix::InputField*, codeField)
  WIRED(vorlix::Button*, redeemButton)
  SHOWN(QString, message, {})
  SHOWN(bool, failed, false)
  SHOWN(bool, busy, false)

public:
  Event<const std::string&> RedeemClicked;
  /// Raised for what the player types, not for the field's being emptied by the game.
  Event<> CodeEdited;

protected:
  void Inject(Container& container) override;
  void Start() override;
  void OnDestroy() override;

private:
  std::shared_ptr<Presenter<GiftCodePopupView>> _presenter;
};

}  // namespace vorlix
