// The fixture for screens and popups: the main scene's shell, the real screen manager, and the built bundles.
#pragma once

#include "ostrel/assets/IAssetLoadingService.h"
#include "ostrel/screen_model/IScreenModel.h"
#include "ostrel/screens/IPopupService.h"
#include "ostrel/screens/IScreenManager.h"
#include "tests/harness/SceneTest.h"

namespace vorlix {

/// Bind what the views need in `scene->Services()`, call `Start()`, then show them. The back key works.
class ScreenTest : public SceneTest {
public:
  ScreenTest();

  /// Starts the scene, and loads "coreuiassets" and these bundles.
  void Start(const std::vector<std::string>& bundleIds = {});
  /// Loads a bundle and waits for it.
  void LoadBundle(const std::string& bundleId);
  /// Loads a bundle of the test's own, which holds the QML files of these names.
  void LoadTemplates(const std::vector<std::string>& names);

  IAssetLoadingService& Assets() { return scene->Services().Get<IAssetLoadingService>(); }
  IScreenManager& Screens() { return scene->Services().Get<IScreenManager>(); }
  IPopupService& Popups() { return scene->Services().Get<IPopupService>(); }
  IScreenModel& Model() { return scene->Services().Get<IScreenModel>(); }
};

}  // namespace vorlix
