// Tells services of the back key, and of the app going to the background and coming back.
#pragma once

#include "platform/runtime/Application.h"
#include "platform/runtime/Container.h"

namespace vorlix {

class IAppPausedProxy {
public:
  virtual ~IAppPausedProxy() = default;

  Event<> AppMovedToBackground;
  Event<> AppMovedToForeground;
};

/// Neither event is raised while the spinner shows.
class IBackButtonProxy {
public:
  virtual ~IBackButtonProxy() = default;

  Event<> BackButtonPressed;
  /// Follows `BackButtonPressed` when, after its subscribers have run, nothing lies over the screen.
  Event<> BackButtonPressedWithoutOpenedPopups;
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
