// Owns the top level of the UI: the current screen, the loading screen, the spinner and the popups.
#pragma once

#include <deque>

#include "ostrel/assets/IAssetLoadingService.h"
#include "ostrel/screen_model/IScreenModel.h"
#include "ostrel/screens/IScreenManager.h"
#include "ostrel/screens/view/DarkOverlayLayers.h"
#include "ostrel/screens/view/DialogService.h"
#include "ostrel/screens/view/LoadingViews.h"

namespace vorlix {

class IDevice;
class Stage;

struct ScreenManagerConfig {
  /// Becomes the first current screen, under its object name; may be null.
  QQuickItem* PreloadedInitialScreen = nullptr;
  /// The area that canvases cover.
  QQuickItem* RenderCamera = nullptr;
  Stage* InputEventSystem = nullptr;
  QQuickItem* DarkOverlay = nullptr;
  /// Takes everything that is shown, and must hold the overlay: only siblings sort by their z. Null for the root.
  QQuickItem* Parent = nullptr;
  bool WorldPositionStays = false;
  std::string MultiUsePopup;
  std::string SpinnerAssetName;
  std::string LoadingScreenAssetName;
};

class ScreenManager final : public IScreenManager, public IScreenModel, public DialogService {
public:
  ScreenManager(ScreenManagerConfig config, IAssetLoadingService& assets, Scene& scene, IDevice& device);
  ~ScreenManager() override;

  void ShowScreen(const std::string& screenName) override;
  void ShowSpinner(const std::string& text) override;
  void HideSpinner() override;
  void ShowLoadingScreen(const std::string& id, Action completeCallback) override;
  void HideLoadingScreen() override;
  void AssignWorldCamera(QQuickItem* screen, bool force) override;

  void ShowModalScreen(const std::string& screenName, bool enqueue, std::any paramsObject, Action screenShownCallback,
                       bool hasOwnDarkOverlay) override;
  void ShowUnaskedModalScreen(const std::string& screenName, std::any paramsObject, Action screenShownCallback,
                              bool hasOwnDarkOverlay) override;
  void ShowUnaskedNews(const std::string& screenName, std::any paramsObject, Action screenShownCallback,
                       bool hasOwnDarkOverlay) override;
  Subscription HoldUnasked() override;
  void CloseAllModalScreens() override;

  bool IsRetina() const override;
  bool IsTablet() const override;
  bool ModalState() const override { return _modalState; }
  bool SpinnerActive() const override { return _spinnerActive; }
  /// Held popups do not count: nothing would show them.
  bool AreModalScreensWaiting() const override;
  bool IsShowingLoadingScreen() const override { return !_loadingScreen.isNull(); }
  QQuickItem* CurrentScreenTransform() const override { return _currentScreen; }
  QQuickItem* CurrentQueuedPopupTransform() const override { return _currentQueuedPopup; }
  QQuickItem* CurrentPopupOnTopTransform() const override;
  std::string CurrentScreenId() const override { return _currentScreenId; }
  std::string CurrentQueuedPopupId() const override { return _currentQueuedPopupId; }

private:
  using ObjectCallback = IAssetLoadingService::ObjectCallback;

  struct PopupRequest {
    std::string Id;
    bool IsQueued;
    std::any ParamsObject;
    Action OnShownCallback;
    bool HasOwnDarkOverlay;
    bool IsUnasked = false;
    /// News that a new screen keeps.
    bool Lasts = false;
  };

  /// One template on its way. Exactly one of `Ready` and `Abandoned` is called: the second when the id is unknown, the
  /// template is faulty, or the object is destroyed before it is ready. `Abandoned` must not throw.
  struct Instantiation {
    ObjectCallback Instantiated;
    ObjectCallback Ready;
    Action Abandoned;
  };

  void Instantiate(const std::string& id, Instantiation steps);
  /// The same with input switched off meanwhile, so that no tap reaches a half-built screen.
  void InstantiateScreen(const std::string& id, Instantiation steps);
  void ChangeInputDisables(int change);
  void Place(QQuickItem& object);
  Routine CleanMemory();

  void OnScreenInstantiated(const std::string& id, QQuickItem* screen);
  void OnScreenReady();
  void OnSpinnerReady(QQuickItem* object, const std::string& text);
  void RefreshSpinner();
  void OnLoadingScreenReady(QQuickItem* screen);

  void ShowPopup(const PopupRequest& request);
  void OnPopupReady(const PopupRequest& request, QQuickItem* popup);
  void EndPopupLoading(const PopupRequest& request);
  void OnPopupClosed(QQuickItem* popup);
  /// What a new screen takes away: all but the news, which shows on that screen in its turn.
  void CloseModalScreensOfTheScreen();
  void ForgetQueuedPopup();
  void ShowNextPopup();
  /// What the game opens of itself waits out a hold, and whatever popup the player has opened or is opening.
  bool MayShowNow(const PopupRequest& request) const { return !request.IsUnasked || MayShowUnasked(); }
  bool MayShowUnasked() const;
  /// Hides the unasked popup that came from the queue, and lets the queue go on without it.
  void GiveWay();
  void BringBackPopupThatGaveWay();
  void SetModalState(bool modal);

  const ScreenManagerConfig _config;
  IAssetLoadingService& _assets;
  Scene& _scene;
  IDevice& _device;
  DarkOverlayLayers _darkOverlay;
  int _nestedInputDisables = 0;

  ObjectRef _currentScreen;
  std::string _currentScreenId;
  ObjectRef _loadingScreen;

  Ref<LoadingSpinnerView> _spinner;
  bool _spinnerActive = false;
  bool _loadingSpinner = false;

  bool _modalState = false;
  bool _loadingModalScreen = false;
  bool _loadingQueuedPopup = false;
  ObjectRef _currentQueuedPopup;
  std::string _currentQueuedPopupId;
  bool _currentQueuedPopupUnasked = false;
  bool _currentQueuedPopupLasts = false;
  /// Hidden, as it was when a hold began.
  ObjectRef _popupThatGaveWay;
  std::string _popupThatGaveWayId;
  bool _popupThatGaveWayLasts = false;
  int _unaskedHolds = 0;
  std::vector<ObjectRef> _currentNonQueuedModalScreens;
  std::deque<PopupRequest> _popupQueue;

  Lifetime _lifetime;
  RoutineHost _routines;
};

}  // namespace vorlix
