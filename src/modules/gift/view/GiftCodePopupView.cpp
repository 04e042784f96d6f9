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
}

void GiftCodePopupView::OnDestroy() {
  PopupScreenView::OnDestroy();
  _presenter->Dispose();
}

}  // namespace vorlix
