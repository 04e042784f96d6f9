// A screen model whose values are set from outside.
#pragma once

#include "ostrel/screen_model/IScreenModel.h"

namespace vorlix {

// The public fields can be set at will and notify nobody. The modal state is private because a
// change to it must also raise an event, which SetModalState sees to.
class ScreenModelMock final : public IScreenModel {
public:
  bool IsRetina() const override { return false; }
  bool IsTablet() const override { return false; }
  bool ModalState() const override { return _modalState; }
  bool SpinnerActive() const override { return Spinner; }
  bool AreModalScreensWaiting() const override { return false; }
  bool IsShowingLoadingScreen() const override { return LoadingScreen; }
  QQuickItem* CurrentScreenTransform() const override { return Screen; }
  QQuickItem* CurrentQueuedPopupTransform() const override { return QueuedPopup; }
  QQuickItem* CurrentPopupOnTopTransform() const override { return PopupOnTop; }
  std::string CurrentScreenId() const override { return ScreenId; }
  std::string CurrentQueuedPopupId() const override { return QueuedPopupId; }

  void SetModalState(bool modal) {
    // The new value is stored before the event is raised, so a listener that reads ModalState()
    // agrees with what it was told. Setting true twice from false raises the event once, on the
    // first call.
    if (std::exchange(_modalState, modal) != modal) ModalStateChanged.Raise(modal);
  }

  bool Spinner = false;
  bool LoadingScreen = false;
  QQuickItem* Screen = nullptr;
  QQuickItem* QueuedPopup = nullptr;
  QQuickItem* PopupOnTop = nullptr;
  std::string ScreenId;
  std::string QueuedPopupId;

private:
  bool _modalState = false;
};

}  // namespace vorlix
