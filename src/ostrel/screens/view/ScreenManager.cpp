/*
 * Puts screens, popups, the spinner and the loading screen on the stage, and decides which popup
 * may show and when. Whatever is loaded passes through Instantiate, which places the object and
 * then calls either the ready or the abandoned step; InstantiateScreen also keeps input off until
 * then. Queued popups show one at a time: a request waits in `_popupQueue`, ShowPopup loads it,
 * OnPopupReady records it, and its PopupClosed event leads to ShowNextPopup. Popups that are not
 * queued open at once, beside it. Unasked ones wait or step aside while a hold from HoldUnasked
 * lasts.
 */
#include "ostrel/screens/view/ScreenManager.h"

#include <cmath>

#include "ostrel/screens/view/PopupScreenView.h"
#include "platform/device/IDevice.h"
#include "platform/runtime/Text.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Stage.h"

namespace vorlix {
namespace {

template <class View>
View& RootView(QQuickItem* object) {
  if (auto* const view = qobject_cast<View*>(object)) return *view;
  throw TemplateError(object->objectName().toStdString() + " is not a " + View::staticMetaObject.className());
}

}  // namespace

ScreenManager::ScreenManager(ScreenManagerConfig config, IAssetLoadingService& assets, Scene& scene, IDevice& device)
    : DialogService(config.MultiUsePopup),
      _config(std::move(config)),
      _assets(assets),
      _scene(scene),
      _device(device),
      _darkOverlay(_config.DarkOverlay),
      _routines(scene.Loop()) {
  if (_config.Parent) _config.Parent->setVisible(true);
  if (QQuickItem* const screen = _config.PreloadedInitialScreen) {
    Place(*screen);
    OnScreenInstantiated(screen->objectName().toStdString(), screen);
    OnScreenReady();
  }
}

// Takes back the disables of loads still under way: with two of them, -2 brings the count to 0 and
// switches input on again.
ScreenManager::~ScreenManager() {
  // The stage outlives the scene.
  ChangeInputDisables(-_nestedInputDisables);
}

bool ScreenManager::IsRetina() const {
  return _device.Facts().ScreenDpi > 320;
}

bool ScreenManager::IsTablet() const {
  const DeviceFacts facts = _device.Facts();
  // 1080 by 1920 pixels at 440 dpi make about 5.0 inches, a phone; 1600 by 2560 at 320 make about
  // 9.4, a tablet.
  const double diagonalInches = std::hypot(facts.ScreenWidth, facts.ScreenHeight) / facts.ScreenDpi;
  return facts.OperatingSystem.starts_with("Android") && diagonalInches > 6.5;
}

// Creating objects

void ScreenManager::Instantiate(const std::string& id, Instantiation steps) {
  // However an instantiation fails, the asset service drops its ready callback, and this handle with it.
  const auto unfinished =
      std::make_shared<Subscription>(_lifetime.Guard([abandoned = std::move(steps.Abandoned)] { Call(abandoned); }));
  const auto onReady = [unfinished, ready = std::move(steps.Ready)](QQuickItem* object) {
    // Detached before the ready step, so that letting go of the handle later does not run the
    // abandoned step too, which would lower the input count a second time.
    unfinished->Detach();
    ready(object);
  };
  const auto onInstantiation = [this, instantiated = std::move(steps.Instantiated)](QQuickItem* object) {
    Place(*object);
    Call(instantiated, object);
  };
  _assets.InstantiatePrefab(id, _lifetime.Guard(onReady), _lifetime.Guard(onInstantiation));
}

void ScreenManager::InstantiateScreen(const std::string& id, Instantiation steps) {
  // Generic, because the ready step takes the object and the abandoned step takes nothing. Exactly
  // one of them runs, so each +1 below is matched by a single -1.
  const auto afterRestoringInput = [this](auto step) {
    return [this, step](auto... object) {
      ChangeInputDisables(-1);
      Call(step, object...);
    };
  };
  ChangeInputDisables(+1);
  Instantiate(id, {steps.Instantiated, afterRestoringInput(steps.Ready), afterRestoringInput(steps.Abandoned)});
}

void ScreenManager::ChangeInputDisables(int change) {
  _nestedInputDisables += change;
  // Two overlapping loads raise the count to 2; the first to finish leaves 1 and input stays off,
  // and the second brings 0 and switches it on.
  if (change != 0) _config.InputEventSystem->SetInputEnabled(_nestedInputDisables == 0);
}

void ScreenManager::Place(QQuickItem& object) {
  AssignWorldCamera(&object, false);
  if (!_config.Parent) return;
  // Worked out while the object still has its old parent, since its position is relative to that
  // one.
  const QPointF samePlace = _config.Parent->mapFromItem(object.parentItem(), object.position());
  SetParent(object, *_config.Parent);
  if (_config.WorldPositionStays) object.setPosition(samePlace);
}

void ScreenManager::AssignWorldCamera(QQuickItem* screen, bool force) {
  auto* const canvas = qobject_cast<UiCanvas*>(screen);
  if (canvas && (force || !canvas->WorldCamera())) canvas->SetWorldCamera(*_config.RenderCamera);
}

Routine ScreenManager::CleanMemory() {
  // What has been destroyed must be gone first.
  co_await WaitForEndOfFrame();
  co_await WaitForEndOfFrame();
  _scene.UnloadUnusedAssets();
}

// Screens

void ScreenManager::ShowScreen(const std::string& screenName) {
  CloseModalScreensOfTheScreen();
  InstantiateScreen(
      screenName, {.Instantiated = [this, screenName](QQuickItem* screen) { OnScreenInstantiated(screenName, screen); },
                   .Ready = [this](QQuickItem*) { OnScreenReady(); }});
}

void ScreenManager::OnScreenInstantiated(const std::string& id, QQuickItem* screen) {
  _assets.DestroyInstance(std::exchange(_currentScreen, screen));
  _currentScreenId = id;
}

void ScreenManager::OnScreenReady() {
  _routines.Start(CleanMemory());
  ScreenLoaded.Raise();
}

// The spinner

void ScreenManager::ShowSpinner(const std::string& text) {
  if (std::exchange(_spinnerActive, true)) return;
  if (_spinner) {
    _spinner->SetText(text);
    RefreshSpinner();
  } else if (!std::exchange(_loadingSpinner, true)) {
    Instantiate(_config.SpinnerAssetName, {.Ready = [this, text](QQuickItem* object) { OnSpinnerReady(object, text); },
                                           .Abandoned = [this] { _spinnerActive = _loadingSpinner = false; }});
  }
}

// During the spinner's load this only lowers the flag; OnSpinnerReady then applies whatever the
// flag says.
void ScreenManager::HideSpinner() {
  _spinnerActive = false;
  if (_spinner) RefreshSpinner();
}

void ScreenManager::OnSpinnerReady(QQuickItem* object, const std::string& text) {
  _loadingSpinner = false;
  _spinner = &RootView<LoadingSpinnerView>(object);
  _spinner->SetText(text);
  RefreshSpinner();
}

void ScreenManager::RefreshSpinner() {
  _spinner->SetActive(_spinnerActive);
  _spinnerActive ? _darkOverlay.Show(*_spinner) : _darkOverlay.Hide(_spinner);
}

// The loading screen

void ScreenManager::ShowLoadingScreen(const std::string& id, Action completeCallback) {
  const std::string& known = _assets.AssetExists(id) ? id : _config.LoadingScreenAssetName;
  // The match ignores case and accepts a longer object name, so a request for `night` is met by a
  // screen named `NightLoading`; the callback then runs at once, without a load.
  if (_loadingScreen && _loadingScreen->objectName().contains(ToQt(known), Qt::CaseInsensitive)) {
    return Call(completeCallback);
  }
  Instantiate(known, {.Ready = [this, completeCallback](QQuickItem* screen) {
                OnLoadingScreenReady(screen);
                Call(completeCallback);
              }});
}

void ScreenManager::OnLoadingScreenReady(QQuickItem* screen) {
  if (_loadingScreen || _currentScreen) _routines.Start(CleanMemory());
  _assets.DestroyInstance(std::exchange(_loadingScreen, screen));
  _assets.DestroyInstance(std::exchange(_currentScreen, nullptr));
}

void ScreenManager::HideLoadingScreen() {
  _assets.DestroyInstance(std::exchange(_loadingScreen, nullptr));
}

// Popups

void ScreenManager::ShowModalScreen(const std::string& screenName, bool enqueue, std::any paramsObject,
                                    Action screenShownCallback, bool hasOwnDarkOverlay) {
  PopupRequest request{screenName, enqueue, std::move(paramsObject), std::move(screenShownCallback), hasOwnDarkOverlay};
  if (!enqueue) return ShowPopup(request);
  _popupQueue.push_back(std::move(request));
  // With a popup open or loading, the request stays in the queue until OnPopupClosed or a failed
  // load comes for it.
  if (!_modalState && !_loadingModalScreen) ShowNextPopup();
}

void ScreenManager::ShowUnaskedModalScreen(const std::string& screenName, std::any paramsObject,
                                           Action screenShownCallback, bool hasOwnDarkOverlay) {
  _popupQueue.push_back(
      {screenName, true, std::move(paramsObject), std::move(screenShownCallback), hasOwnDarkOverlay, true});
  if (!_modalState && !_loadingModalScreen) ShowNextPopup();
}

void ScreenManager::ShowUnaskedNews(const std::string& screenName, std::any paramsObject, Action screenShownCallback,
                                    bool hasOwnDarkOverlay) {
  _popupQueue.push_back(
      {screenName, true, std::move(paramsObject), std::move(screenShownCallback), hasOwnDarkOverlay, true, true});
  if (!_modalState && !_loadingModalScreen) ShowNextPopup();
}

Subscription ScreenManager::HoldUnasked() {
  if (_unaskedHolds++ == 0) GiveWay();
  // In the next frame: whoever takes up from the same event what the last hold let go of holds first.
  return Subscription(_lifetime.Guard([this] {
    // If one hold ends and another begins in the same event, the count goes 1, 0, 1, and the
    // posted ShowNextPopup finds it at 1 and keeps the unasked popups back.
    if (--_unaskedHolds == 0) _scene.Loop().Post(_lifetime.Guard([this] { ShowNextPopup(); }));
  }));
}

bool ScreenManager::MayShowUnasked() const {
  const bool playersPopup =
      std::ranges::any_of(_currentNonQueuedModalScreens, [](const ObjectRef& popup) { return popup != nullptr; });
  // A load under way counts as the player's only while no queued popup is being loaded.
  return _unaskedHolds == 0 && !playersPopup && !(_loadingModalScreen && !_loadingQueuedPopup);
}

bool ScreenManager::AreModalScreensWaiting() const {
  return std::ranges::any_of(_popupQueue, [this](const PopupRequest& request) { return MayShowNow(request); });
}

void ScreenManager::ShowPopup(const PopupRequest& request) {
  // Shared by the two steps, so that a popup which was made but failed in its setup can still be
  // destroyed.
  const auto created = std::make_shared<ObjectRef>();
  const auto setUp = [request, created](QQuickItem* popup) {
    *created = popup;
    auto& view = RootView<PopupScreenView>(popup);
    view.SetParams(request.ParamsObject);
    view.HasOwnDarkOverlay = request.HasOwnDarkOverlay;
  };
  const auto giveUp = [this, request, created] {
    _assets.DestroyInstance(*created);
    EndPopupLoading(request);
    // Posted, so that the next load does not begin inside the failure of this one; otherwise a run
    // of faulty requests would nest.
    _scene.Loop().Post(_lifetime.Guard([this] { ShowNextPopup(); }));
  };

  ShowSpinner({});
  _loadingModalScreen = true;
  // Or-ed in, since a popup that is not queued may start loading while a queued one is still on
  // its way, and must not clear its flag.
  _loadingQueuedPopup |= request.IsQueued;
  InstantiateScreen(request.Id, {setUp, [this, request](QQuickItem* popup) { OnPopupReady(request, popup); }, giveUp});
}

void ScreenManager::OnPopupReady(const PopupRequest& request, QQuickItem* popup) {
  const auto onClosed = _lifetime.Guard([this](QQuickItem* closed) { OnPopupClosed(closed); });
  // The subscription is left to the popup, which clears its event when it is destroyed. It is made
  // only now, so a popup abandoned earlier does not come back through OnPopupClosed.
  RootView<PopupScreenView>(popup).PopupClosed.Subscribe(onClosed).Detach();
  EndPopupLoading(request);
  if (request.IsQueued) {
    _currentQueuedPopup = popup;
    _currentQueuedPopupId = request.Id;
    _currentQueuedPopupUnasked = request.IsUnasked;
    _currentQueuedPopupLasts = request.Lasts;
  } else {
    _currentNonQueuedModalScreens.push_back(popup);
  }
  if (!request.HasOwnDarkOverlay) _darkOverlay.Show(*popup);
  SetModalState(true);
  // Called once the popup is recorded and the state is modal, so the callback can already query
  // both.
  Call(request.OnShownCallback);
  // A hold that began while it was being made.
  if (request.IsUnasked && _unaskedHolds > 0) GiveWay();
}

void ScreenManager::EndPopupLoading(const PopupRequest& request) {
  HideSpinner();
  _loadingModalScreen = false;
  if (request.IsQueued) _loadingQueuedPopup = false;
}

void ScreenManager::OnPopupClosed(QQuickItem* popup) {
  _darkOverlay.Hide(popup);
  std::erase(_currentNonQueuedModalScreens, popup);
  if (popup == _currentQueuedPopup) ForgetQueuedPopup();
  if (popup == _popupThatGaveWay) {
    _popupThatGaveWay.clear();
    _popupThatGaveWayId.clear();
    _popupThatGaveWayLasts = false;
  }
  ShowNextPopup();
}

void ScreenManager::ForgetQueuedPopup() {
  _currentQueuedPopup.clear();
  _currentQueuedPopupId.clear();
  _currentQueuedPopupUnasked = false;
  _currentQueuedPopupLasts = false;
}

void ScreenManager::ShowNextPopup() {
  if (_currentQueuedPopup || _loadingQueuedPopup) return;
  if (_popupThatGaveWay && MayShowUnasked()) return BringBackPopupThatGaveWay();
  // Takes the first request allowed now, not simply the first: during a hold, an unasked A before
  // an asked B lets B through, and A keeps its place.
  const auto next =
      std::ranges::find_if(_popupQueue, [this](const PopupRequest& request) { return MayShowNow(request); });
  if (next == _popupQueue.end()) return SetModalState(!_currentNonQueuedModalScreens.empty());
  // Taken out of the queue before ShowPopup, whose callbacks may change the queue.
  const PopupRequest request = std::move(*next);
  _popupQueue.erase(next);
  ShowPopup(request);
}

void ScreenManager::GiveWay() {
  if (!_currentQueuedPopup || !_currentQueuedPopupUnasked) return;
  _currentQueuedPopup->setVisible(false);
  _darkOverlay.Hide(_currentQueuedPopup);
  auto& view = RootView<PopupScreenView>(_currentQueuedPopup);
  // One that the player has just closed goes now: hidden, its closing would wait, and it would come back to end it.
  if (view.IsClosing()) {
    view.ClosePopup();
  } else {
    _popupThatGaveWay = _currentQueuedPopup;
    _popupThatGaveWayId = _currentQueuedPopupId;
    _popupThatGaveWayLasts = _currentQueuedPopupLasts;
  }
  // Frees the queued place, without which ShowNextPopup would return at once.
  ForgetQueuedPopup();
  ShowNextPopup();
}

void ScreenManager::BringBackPopupThatGaveWay() {
  _currentQueuedPopup = std::exchange(_popupThatGaveWay, nullptr);
  _currentQueuedPopupId = std::exchange(_popupThatGaveWayId, {});
  _currentQueuedPopupUnasked = true;
  _currentQueuedPopupLasts = std::exchange(_popupThatGaveWayLasts, false);
  _currentQueuedPopup->setVisible(true);
  if (!RootView<PopupScreenView>(_currentQueuedPopup).HasOwnDarkOverlay) _darkOverlay.Show(*_currentQueuedPopup);
  SetModalState(true);
}

void ScreenManager::CloseAllModalScreens() {
  if (CurrentPopupOnTopTransform() || _popupThatGaveWay) _popupQueue.clear();
  // Emptied before the popups go, so that OnPopupClosed finds them already gone from the list.
  for (QQuickItem* const popup : std::exchange(_currentNonQueuedModalScreens, {})) _assets.DestroyInstance(popup);
  _assets.DestroyInstance(std::exchange(_popupThatGaveWay, nullptr));
  _popupThatGaveWayId.clear();
  _popupThatGaveWayLasts = false;
  if (!_currentQueuedPopup) return;
  _assets.DestroyInstance(_currentQueuedPopup);
  ForgetQueuedPopup();
  SetModalState(false);
}

// Sets aside what lasts, lets CloseAllModalScreens remove the rest, and puts the kept things back.
// With a popup open, a queue of an offer and lasting news shrinks to the news; with none open or
// set aside, both stay. Whether to drop the queue is decided first, because an open popup set
// aside further down would no longer be seen.
void ScreenManager::CloseModalScreensOfTheScreen() {
  // The news waits on: leaving a table while a hand or its result held it back must not lose it.
  const bool dropsTheQueue = CurrentPopupOnTopTransform() || _popupThatGaveWay;
  std::deque<PopupRequest> kept;
  for (PopupRequest& request : _popupQueue) {
    if (request.Lasts || !dropsTheQueue) kept.push_back(std::move(request));
  }
  _popupQueue.clear();
  ObjectRef gaveWay;
  const std::string gaveWayId = _popupThatGaveWayId;
  if (_popupThatGaveWayLasts) gaveWay = std::exchange(_popupThatGaveWay, nullptr);
  ObjectRef open;
  const std::string openId = _currentQueuedPopupId;
  // Forgotten but not destroyed: with the reference gone, CloseAllModalScreens passes it by and it
  // stays on the scene throughout.
  if (_currentQueuedPopupLasts) {
    open = _currentQueuedPopup;
    ForgetQueuedPopup();
  }

  CloseAllModalScreens();

  _popupQueue = std::move(kept);
  if (gaveWay) {
    _popupThatGaveWay = gaveWay;
    _popupThatGaveWayId = gaveWayId;
    _popupThatGaveWayLasts = true;
  }
  if (open) {
    _currentQueuedPopup = open;
    _currentQueuedPopupId = openId;
    _currentQueuedPopupUnasked = _currentQueuedPopupLasts = true;
    SetModalState(true);
  }
  if (!_modalState && !_loadingModalScreen) ShowNextPopup();
}

// On equal z the popup found first stays, which favours the queued one. Those still loading or
// hidden by a hold are not considered.
QQuickItem* ScreenManager::CurrentPopupOnTopTransform() const {
  QQuickItem* top = _currentQueuedPopup;
  for (QQuickItem* const popup : _currentNonQueuedModalScreens) {
    if (popup && (!top || popup->z() > top->z())) top = popup;
  }
  return top;
}

void ScreenManager::SetModalState(bool modal) {
  // The new value is stored before the event is raised, and a repeated value raises nothing.
  if (std::exchange(_modalState, modal) != modal) ModalStateChanged.Raise(modal);
}

}  // namespace vorlix
