/*
 * Shows one balance as text and counts it up when it grows. `OnEnable` subscribes and may start a
 * count, `Update` advances it, and `OnDisable` drops both. The id is read on enabling, so a later
 * change waits until the next time.
 */
#include "modules/wallet/view/BalanceViews.h"

#include "ostrel/balance/IBalanceModel.h"
#include "ostrel/utils/FormattingTools.h"
#include "platform/runtime/FrameLoop.h"

namespace vorlix {

void BalanceView::Inject(Container& container) {
  _model = &container.Get<IBalanceModel>();
}

void BalanceView::OnEnable() {
  const std::string id = balanceId->toStdString();
  _updates = _model->BalanceUpdatedStream.Subscribe([this, id](const BalanceUpdate& update) {
    if (update.BalanceId == id) UpdateBalance(update.OldValue, update.Value);
  });
  if (!countsUpWhenShown) return Show(_model->GetBalance(id));
  Show(0);
  UpdateBalance(0, _model->GetBalance(id));
}

void BalanceView::Update() {
  // Taken before the step, so it stays true through the frame in which the count ends.
  counting = _countUpTween.has_value();
  if (!_countUpTween) return;
  _countUpTween->Update(Loop().DeltaTime());
  Show(_countUpTween->Value());
  if (!_countUpTween->Running()) _countUpTween.reset();
}

void BalanceView::OnDisable() {
  _updates.Cancel();
  _countUpTween.reset();
}

void BalanceView::UpdateBalance(std::int64_t originalTokens, std::int64_t newTokens) {
  if (originalTokens < newTokens) {
    // Goes on from the number on screen: at 150 on the way from 100 to 200, a rise to 300 counts
    // from 150.
    const std::int64_t from = _countUpTween ? _countUpTween->Value() : originalTokens;
    _countUpTween.emplace(from, newTokens, Seconds(countUpSeconds));
    Show(from);
  } else if (originalTokens > newTokens) {
    _countUpTween.reset();
    Show(newTokens);
  }
}

void BalanceView::Show(std::int64_t amount) {
  balanceText = FormattingTools::FormatCoins(amount);
}

}  // namespace vorlix
