/*
 * Prepares a scene in which real screens and popups can be shown from real bundles. The
 * constructor redirects the bundle folder and installs the bindings, a test may then add its own,
 * and Start begins the scene and loads bundles one after another, waiting for each.
 */
#include "tests/harness/screens/ScreenTest.h"

#include "ostrel/assets/AssetLoadingMonoInstaller.h"
#include "ostrel/screen_shell/ScreenManagementMonoInstaller.h"
#include "ostrel/utils/AppEventsProxy.h"
#include "platform/bundles/BundleFile.h"

namespace vorlix {

ScreenTest::ScreenTest() {
  // A folder of the test's own, so that it can add bundles to the built ones.
  const auto built = std::exchange(folders.StreamingAssets, folder.Path() / "streaming-assets");
  std::filesystem::create_directory(folders.StreamingAssets);
  for (const std::filesystem::path& entry : std::filesystem::directory_iterator(built)) {
    // Each built bundle is linked by itself instead of linking the folder, so that new files land
    // in the temporary folder and not among the built ones.
    std::filesystem::create_symlink(entry, folders.StreamingAssets / entry.filename());
  }

  // This replaces the empty scene that the base fixture made, so bindings must go into the new
  // scene's container.
  scene = std::make_unique<Scene>(stage, services, "ScreenShell");
  Container& container = scene->Services();
  container.Bind<AppEventsProxy>().As<IBackButtonProxy, IAppPausedProxy>();
  AssetLoadingMonoInstaller{.LoadingMode = BundleLoadingMode::FromStreamingAssets}.InstallBindings(container);
  ScreenManagementMonoInstaller{}.InstallBindings(container);
}

void ScreenTest::Start(const std::vector<std::string>& bundleIds) {
  scene->Start();
  LoadBundle("coreuiassets");
  for (const std::string& bundleId : bundleIds) LoadBundle(bundleId);
}

void ScreenTest::LoadBundle(const std::string& bundleId) {
  Assets().LoadBundle(bundleId);
  WaitUntil("the bundle " + bundleId, [&] { return Assets().BundleIsLoaded(bundleId); });
}

void ScreenTest::LoadTemplates(const std::vector<std::string>& names) {
  std::vector<BundleEntry> entries;
  for (const std::string& name : names) entries.push_back({AssetKind::Template, name});
  // The bundle is named after the first template, so the list must not be empty: {"A", "B"}
  // becomes "with_A". Lists with the same first name share one file.
  const std::string bundleId = "with_" + names.front();
  files::Write(folders.StreamingAssets / bundleId, BundleFile::Write(entries));
  // The bundle's id serves as its hash, so the content does not influence it.
  files::Write(folders.StreamingAssets / (bundleId + ".hash"), bundleId);
  LoadBundle(bundleId);
}

}  // namespace vorlix
