/*
 * Gathers the scene's shell objects and this installer's asset names into one configuration, then
 * registers the screen services with the container. The scene and the stage are fetched during
 * installation, so both must be obtainable by then.
 */
#include "ostrel/screen_shell/ScreenManagementMonoInstaller.h"

#include "ostrel/screen_shell/view/ScreenShellView.h"
#include "ostrel/screens/InfoLoadingService.h"
#include "ostrel/screens/ReconnectDialogService.h"
#include "ostrel/screens/view/MultiusePopUpView.h"
#include "ostrel/screens/view/ScreenManager.h"
#include "ostrel/subscreens/view/SubScreenSelector.h"
#include "platform/device/IDevice.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Stage.h"

namespace vorlix {

void ScreenManagementMonoInstaller::InstallBindings(Container& container) const {
  // The search takes in inactive objects, so a shell that is switched off in the scene is still
  // found. Without a shell the installer throws before it binds anything.
  auto* const shell = container.Get<Scene>().Find<ScreenShellView>(Search::IncludeInactive);
  if (!shell) throw ContainerError("The scene holds no ScreenShell");

  const ScreenManagerConfig config{.PreloadedInitialScreen = shell->preloadedInitialScreen,
                                   .RenderCamera = shell,
                                   .InputEventSystem = &container.Get<Stage>(),
                                   .DarkOverlay = shell->darkOverlay,
                                   .Parent = shell,
                                   .WorldPositionStays = WorldPositionStays,
                                   .MultiUsePopup = MultiUsePopup,
                                   .SpinnerAssetName = SpinnerAssetName,
                                   .LoadingScreenAssetName = LoadingScreenAssetName};
  // One binding stands behind all three interfaces, so callers that show screens, read the model
  // or open popups work on the same state.
  container.Bind<ScreenManager>(config).As<IScreenManager, IScreenModel, IPopupService>().Eager();
  container.Bind<MultiusePopUpLayer>();
  container.Bind<ReconnectDialogService>().As<IReconnectDialogService>();
  container.Bind<InfoLoadingService>().As<IInfoLoadingService>();
  container.Bind<SubScreenSelector>().As<ISubScreenSelector>();
}

}  // namespace vorlix
