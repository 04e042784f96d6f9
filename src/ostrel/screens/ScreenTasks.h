// The tasks through which sequences show screens, popups, the loading screen and the spinner.
#pragma once

#include "ostrel/orchestration/AbstractTask.h"
#include "ostrel/screen_model/IScreenModel.h"
#include "ostrel/screens/IPopupService.h"
#include "ostrel/screens/IScreenManager.h"

namespace vorlix {

/// Aborted while its screen loads, it brings the previous screen back before it completes.
class ScreenLoadTask final : public TimedAbstractTask, public IAbortable {
public:
  // The manager and the model are held by reference and must outlive the task.
  ScreenLoadTask(std::string screenName, IScreenManager& screenManager, IScreenModel& screenModel)
      : _screenName(std::move(screenName)), _screenManager(screenManager), _screenModel(screenModel) {}

  void Execute() override;
  void Abort() override;

private:
  void OnScreenLoaded();

  std::string _screenName;
  IScreenManager& _screenManager;
  IScreenModel& _screenModel;
  // Taken from the model at each `Execute`, before the new screen is requested; an aborted load
  // returns to it.
  std::string _lastScreen;
  // Live from `Execute` until the next `ScreenLoaded`. `Abort` tells by it whether a load is under
  // way.
  Subscription _request;
  // Cleared by `Execute`, so a task that was aborted once can load its screen on a later run.
  bool _aborted = false;
};

// Completes when the manager calls back, not when the request is made.
class ShowLoadingScreenTask final : public TimedAbstractTask, public IAbortable {
public:
  // Leaves the id empty, as the manager's own overload without an id does.
  explicit ShowLoadingScreenTask(IScreenManager& screenManager) : _screenManager(screenManager) {}
  ShowLoadingScreenTask(std::string screenId, IScreenManager& screenManager)
      : _screenId(std::move(screenId)), _screenManager(screenManager) {}

  void Execute() override;
  /// A loading screen that has been asked for still comes up.
  void Abort() override { Complete(); }

private:
  std::string _screenId;
  IScreenManager& _screenManager;
};

class HideLoadingScreenTask final : public TimedAbstractTask, public IAbortable {
public:
  explicit HideLoadingScreenTask(IScreenManager& screenManager) : _screenManager(screenManager) {}

  void Execute() override;
  // `Execute` completes in the same call, so there is no wait to cut short here.
  void Abort() override { Complete(); }

private:
  IScreenManager& _screenManager;
};

// Its completion does not hide the spinner: that takes a later `HideSpinner`.
class ShowSpinnerTask final : public TimedAbstractTask {
public:
  ShowSpinnerTask(std::string text, IScreenManager& screenManager)
      : _text(std::move(text)), _screenManager(screenManager) {}

  void Execute() override;

private:
  std::string _text;
  IScreenManager& _screenManager;
};

// One run is enough after several `ShowSpinnerTask`s, because the manager does not count them.
class HideSpinnerTask final : public TimedAbstractTask {
public:
  explicit HideSpinnerTask(IScreenManager& screenManager) : _screenManager(screenManager) {}

  void Execute() override;

private:
  IScreenManager& _screenManager;
};

/// Completes at once, without waiting for its popup.
class ModalScreenLoadTask final : public TimedAbstractTask {
public:
  ModalScreenLoadTask(std::string screenName, bool enqueue, std::any paramsObject, IPopupService& popupService)
      : _screenName(std::move(screenName)),
        _enqueue(enqueue),
        _paramsObject(std::move(paramsObject)),
        _popupService(popupService) {}

  void Execute() override;

private:
  std::string _screenName;
  bool _enqueue;
  // Must hold the type that the popup's `SetParams` expects. `Execute` passes a copy, so the task
  // can run again.
  std::any _paramsObject;
  IPopupService& _popupService;
};

}  // namespace vorlix
