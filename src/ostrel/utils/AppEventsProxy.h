// Tells services of the back key, and of the app going to the background and coming back.
#pragma once

#include <utility>

#include "platform/runtime/Application.h"
#include "platform/runtime/Container.h"

namespace vorlix {

class IAppPausedProxy {
public:
  virtual ~IAppPausedProxy() = default;

  Event<> AppMovedToBackground;
  Event<> AppMovedToForeground;
};

/// Neither event is raised while the spinner shows. One press does one thing: a listener that is about to answer it
/// calls `TakePress` first, and stands back when that says no, so what the answer uncovers never hears the same press.
class IBackButtonProxy {
public:
  virtual ~IBackButtonProxy() = default;

  Event<> BackButtonPressed;
  /// Follows `BackButtonPressed` when nothing lay over the screen as the key went down and no popup took the press.
  Event<> BackButtonPressedWithoutOpenedPopups;

  /// True for the first caller during the raising of a press, false for every later one and outside of it.
  bool TakePress() { return std::exchange(_pressOpen, false); }

protected:
  bool _pressOpen = false;
};

class AppEventsProxy final : public IAppPausedProxy, public IBackButtonProxy, public ITickable {
public:
  AppEventsProxy(Application& application, Container& container);

  void Tick() override;

private:
  Application& _application;
  /// The screen model is asked for late, because the screen manager itself listens to the back key.
  Container& _container;
  Subscription _pauses;
};

}  // namespace vorlix
