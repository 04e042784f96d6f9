// What the player sees while waiting: the spinner, a loading screen, and the line that says what is going on.
#pragma once

#include "ostrel/screens/SortingOrder.h"
#include "ostrel/screens/view/UiCanvas.h"

namespace vorlix {

class IInfoLoadingService;

class LoadingSpinnerView : public UiCanvas {
  Q_OBJECT
  SHOWN(QString, spinnerText, {})

public:
  LoadingSpinnerView() { setZ(SortingOrder::Spinner); }

  void SetText(std::string_view text) { spinnerText = text; }
};

/// The root of a loading screen's template.
class LoadingScreenCanvas : public UiCanvas {
  Q_OBJECT

public:
  LoadingScreenCanvas() { setZ(SortingOrder::LoadingScreen); }
};

/// Follows the loading line for as long as it is enabled.
class InfoLoadingMessageView : public Component {
  Q_OBJECT
  SHOWN(QString, message, {})
  /// The percentage that the message ends in, from 0 to 1; negative when it has none.
  SHOWN(double, progress, -1)

protected:
  void Inject(Container& container) override;
  void OnEnable() override;
  void OnDisable() override { _changes.Cancel(); }

private:
  void ShowMessage();

  IInfoLoadingService* _infoLoadingService = nullptr;
  Subscription _changes;
};

/// Hides itself while loading has stopped.
class LoadingView : public Component {
  Q_OBJECT

protected:
  void Inject(Container& container) override;
  void Start() override;

private:
  IInfoLoadingService* _infoLoadingService = nullptr;
};

}  // namespace vorlix
