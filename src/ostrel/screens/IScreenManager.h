// Shows the one current screen, the loading screen that stands in for it, and the spinner.
#pragma once

#include <string>

#include "platform/runtime/Event.h"

class QQuickItem;

namespace vorlix {

/// Screens are named by asset id; an unknown one is an `AssetError`.
class IScreenManager {
public:
  virtual ~IScreenManager() = default;

  /// Closes every popup and replaces the current screen. It leaves a loading screen up.
  virtual void ShowScreen(const std::string& screenName) = 0;

  /// Calls do not nest: a second one changes nothing, and the first `HideSpinner` hides it.
  virtual void ShowSpinner(const std::string& text = {}) = 0;
  virtual void HideSpinner() = 0;

  /// Destroys the current screen once the loading screen is up. An unknown id gives the default loading screen.
  virtual void ShowLoadingScreen(const std::string& id, Action completeCallback) = 0;
  void ShowLoadingScreen(Action completeCallback) { ShowLoadingScreen({}, std::move(completeCallback)); }
  virtual void HideLoadingScreen() = 0;

  /// Gives a `UiCanvas` the camera that it then covers, if it has none or `force` is set. Other objects are left alone.
  virtual void AssignWorldCamera(QQuickItem* screen, bool force = false) = 0;

  /// Raised each time a screen has become ready.
  Event<> ScreenLoaded;
};

}  // namespace vorlix
