// The screen manager's state, as the rest of the game may read it.
#pragma once

#include <string>

#include "platform/runtime/Event.h"

class QQuickItem;

namespace vorlix {

class IScreenModel {
public:
  virtual ~IScreenModel() = default;

  /// More than 320 dots per inch.
  virtual bool IsRetina() const = 0;
  /// An Android device whose diagonal exceeds 6.5 inches.
  virtual bool IsTablet() const = 0;
  /// Whether any popup is shown, queued or not.
  virtual bool ModalState() const = 0;
  virtual bool SpinnerActive() const = 0;
  virtual bool AreModalScreensWaiting() const = 0;
  virtual bool IsShowingLoadingScreen() const = 0;

  /// Each is null, or empty, while there is no such screen.
  virtual QQuickItem* CurrentScreenTransform() const = 0;
  virtual QQuickItem* CurrentQueuedPopupTransform() const = 0;
  virtual QQuickItem* CurrentPopupOnTopTransform() const = 0;
  virtual std::string CurrentScreenId() const = 0;
  virtual std::string CurrentQueuedPopupId() const = 0;

  /// Raised on a change only.
  Event<bool> ModalStateChanged;
};

}  // namespace vorlix
