#include "modules/gift/view/GiftCodePopupView.h"

namespace vorlix {

void GiftCodePopupView::Inject(Container& container) {
  PopupScreenView::Inject(container);
  _presenter = container.Make<Presenter<GiftCodePopupView>>();
}

void GiftCodePopupView::Start() {
  PopupScreenView::Start();
  OnClick(closeButton, [this] { StartClosePopup(); });
  const auto redeem = [this] {
    if (!busy) RedeemClicked.Raise(codeField->Text());
  };
  OnClick(redeemButton, redeem);
  _subscriptions += codeField->Submitted.Subscribe([redeem](const std::string&) { redeem(); });
  _subscriptions += codeField->ValueChanged.Subscribe([this](const std::string&) { CodeEdited.Raise(); });
  _presenter->RegisterView(*this);
  // The player has come to type a code: the first keys go into the field, while the popup still opens.
  QMetaObject::invokeMethod(codeField, "takeFocus");
}

void GiftCodePopupView::OnDestroy() {
  PopupScreenView::OnDestroy();
  _presenter->Dispose();
}

}  // namespace vorlix
