// Binds the screen manager, the reconnect dialog, the loading line and the sub-screen selector.
#pragma once

#include <string>

#include "platform/runtime/Container.h"

namespace vorlix {

/// The scene must hold a `ScreenShell`, which gives the manager its objects. The container must also come to bind
/// `IAssetLoadingService` and `IBackButtonProxy`.
struct ScreenManagementMonoInstaller {
  /// The id of the shell's preloaded screen: the one on which a bad network shows its countdown.
  static constexpr const char* LoadAssetsScreenName = "LoadAssets_screen";

  bool WorldPositionStays = false;
  std::string MultiUsePopup = "Canvas_UI_MultiusePopup";
  std::string SpinnerAssetName = "LoadingSpinner";
  std::string LoadingScreenAssetName = "Loading_screen";

  void InstallBindings(Container& container) const;
};

}  // namespace vorlix
