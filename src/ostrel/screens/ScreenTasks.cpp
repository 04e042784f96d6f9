/*
 * Turns requests to the screen manager and the popup service into tasks that a sequence can run. A
 * screen load completes on `ScreenLoaded` and a loading screen through its callback; the others
 * complete within `Execute`.
 */
#include "ostrel/screens/ScreenTasks.h"

#include "ostrel/logging/OrlundLog.h"

namespace vorlix {

void ScreenLoadTask::Execute() {
  TimedAbstractTask::Execute();
  _aborted = false;
  _lastScreen = _screenModel.CurrentScreenId();
  OrlundLog::LeaveBreadcrumbTrail(_screenName);
  // Subscribed before the request, so that even a screen that is ready at once is heard.
  _request = _screenManager.ScreenLoaded.Subscribe([this] { OnScreenLoaded(); });
  _screenManager.ShowScreen(_screenName);
}

void ScreenLoadTask::Abort() {
  if (_request) {
    _aborted = true;
  } else {
    Complete();
  }
}

void ScreenLoadTask::OnScreenLoaded() {
  // Cancelled first, or the previous screen's own `ScreenLoaded` would come back here with
  // `_aborted` still set.
  _request.Cancel();
  if (_aborted) {
    _runSubscriptions += _screenManager.ScreenLoaded.Subscribe(Completion());
    _screenManager.ShowScreen(_lastScreen);
  } else {
    OrlundLog::LogDebug("SCREEN Loaded: {}", _screenName);
    Complete();
  }
}

void ShowLoadingScreenTask::Execute() {
  TimedAbstractTask::Execute();
  _screenManager.ShowLoadingScreen(_screenId, Completion());
}

void HideLoadingScreenTask::Execute() {
  TimedAbstractTask::Execute();
  _screenManager.HideLoadingScreen();
  Complete();
}

void ShowSpinnerTask::Execute() {
  TimedAbstractTask::Execute();
  _screenManager.ShowSpinner(_text);
  Complete();
}

void HideSpinnerTask::Execute() {
  TimedAbstractTask::Execute();
  _screenManager.HideSpinner();
  Complete();
}

void ModalScreenLoadTask::Execute() {
  TimedAbstractTask::Execute();
  _popupService.ShowModalScreen(_screenName, _enqueue, _paramsObject);
  Complete();
}

}  // namespace vorlix
