#include "modules/poker_room/view/BustoView.h"

#include "modules/game_audio/KSTAudioSources.h"
#include "modules/poker_room/BustoParams.h"

namespace vorlix {

void BustoView::Inject(Container& container) {
  PopupScreenView::Inject(container);
  _audio = container.TryGet<KSTAudioSources>();
  // The table's one-shot sounds keep quiet while the offer is up.
  if (_audio) _audio->OneShotEffects.Mute = true;
  // Hidden while the player's hand is played, the offer's time waits with it.
  connect(this, &QQuickItem::visibleChanged, this, [this] { isVisible() ? countdown->Resume() : countdown->Pause(); });
}

void BustoView::Start() {
  PopupScreenView::Start();
  SetMappedBackButton(dismissButton);
  OnClick(dismissButton, [this] { Close(); });
}

void BustoView::SetParams(const std::any& paramsObject) {
  _params = InteractivePurchasePopupParams::From<BustoParams>(paramsObject);
  if (!_params) return;
  if (_params->StillWanted && !_params->StillWanted()) return Withdraw();
  _subscriptions += countdown->CountDownEnded.Subscribe([this] { Close(); });
  countdown->UpdateValues(0, static_cast<std::int64_t>(_params->SecondsLeft) * 1000, 0);
  countdown->StartCountdown();
  if (!isVisible()) countdown->Pause();
  message = _params->Message;
  oldPrice = _params->OldPrice;
  price = _params->Price;
}

void BustoView::Unmute() {
  if (_audio) _audio->OneShotEffects.Mute = false;
}

void BustoView::OnBuyNow() {
  Unmute();
  if (_params && _params->StartPurchase) std::exchange(_params->StartPurchase, {})();
  StartClosePopup();
}

void BustoView::Close() {
  Unmute();
  if (_params && _params->CancelPurchase) std::exchange(_params->CancelPurchase, {})();
  StartClosePopup();
}

void BustoView::Withdraw() {
  setVisible(false);
  Unmute();
  if (_params->CancelPurchase) std::exchange(_params->CancelPurchase, {})();
  CleanButtons();
  ClosePopup();
}

void BustoView::OnDestroy() {
  Unmute();
  // Whoever closed it, the purchase must hear that the offer was not taken.
  if (_params && _params->StartPurchase && _params->CancelPurchase) std::exchange(_params->CancelPurchase, {})();
  PopupScreenView::OnDestroy();
  countdown->Dispose();
}

}  // namespace vorlix
