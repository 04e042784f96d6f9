/*
 * Turns what the window reported between frames into state and events during the Input phase.
 */
#include "platform/runtime/Application.h"

#include "platform/runtime/Console.h"

namespace vorlix {

Application::Application(FrameLoop& loop) : _loop(loop), _input(loop.On(Phase::Input, [this] { TakeReports(); })) {}

void Application::TakeReports() {
  _backKeyDown = std::exchange(_reportedBackKey, false);
  if (std::exchange(_paused, _reportedPaused) == _reportedPaused) return;
  // Isolated, so that a throwing focus handler cannot keep PauseChanged from being raised.
  RunIsolated([this] { FocusChanged.Raise(!_paused); });
  PauseChanged.Raise(_paused);
}

}  // namespace vorlix
