/*
 * Keeps the loading line on screen in step with `IInfoLoadingService`: one view copies its text
 * and percentage, the other shows or hides itself by its status.
 */
#include "ostrel/screens/view/LoadingViews.h"

#include "ostrel/screens/IInfoLoadingService.h"

namespace vorlix {

void InfoLoadingMessageView::Inject(Container& container) {
  _infoLoadingService = &container.Get<IInfoLoadingService>();
}

void InfoLoadingMessageView::OnEnable() {
  _changes = _infoLoadingService->LoadingStatusChanged.Subscribe([this](auto&&...) { ShowMessage(); });
  // Catches up with changes made while the view was disabled.
  ShowMessage();
}

void InfoLoadingMessageView::ShowMessage() {
  message = _infoLoadingService->Message();
  // "Downloading assets: 64%" gives "64%", then "64", then 0.64.
  progress = message->endsWith('%') ? message->section(' ', -1).chopped(1).toDouble() / 100 : -1;
}

void LoadingView::Inject(Container& container) {
  _infoLoadingService = &container.Get<IInfoLoadingService>();
}

void LoadingView::Start() {
  _subscriptions += _infoLoadingService->LoadingStatusChanged.Subscribe(
      [this](const std::string&, LoadingStatus status) { SetActive(status != LoadingStatus::STOPPED); });
}

}  // namespace vorlix
