#include "ostrel/utils/AppEventsProxy.h"

#include "ostrel/screen_model/IScreenModel.h"
#include "platform/runtime/ScopeExit.h"

namespace vorlix {
namespace {

bool IsCovered(const IScreenModel& screen) {
  return screen.ModalState() || screen.SpinnerActive() || screen.AreModalScreensWaiting() ||
         screen.IsShowingLoadingScreen();
}

}  // namespace

AppEventsProxy::AppEventsProxy(Application& application, Container& container)
    : _application(application), _container(container) {
  _pauses = application.PauseChanged.Subscribe(
      [this](bool paused) { (paused ? AppMovedToBackground : AppMovedToForeground).Raise(); });
}

void AppEventsProxy::Tick() {
  if (!_application.BackKeyDown()) return;
  const IScreenModel* const screen = _container.TryGet<IScreenModel>();
  if (!screen || screen->SpinnerActive()) return;
  // Read before anyone answers: a popup that closes now must not leave the screen below it to hear the same press.
  const bool covered = IsCovered(*screen);
  _pressOpen = true;
  const ScopeExit closing([this] { _pressOpen = false; });
  BackButtonPressed.Raise();
  if (!covered && _pressOpen) BackButtonPressedWithoutOpenedPopups.Raise();
}

}  // namespace vorlix
