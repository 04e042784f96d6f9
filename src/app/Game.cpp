/*
 * Builds the game's container on top of the platform's, binds the settings, crash reports and
 * debug panel into it, and shares it with the scene manager. The manager receives the container
 * before those bindings exist, so they must be in place by the time the constructor asks for scene
 * 0 at its end.
 */
#include "app/Game.h"

#include "app/MainScene.h"
#include "app/TestScenes.h"
#include "debug/panel_pages/DebugPages.h"
#include "ostrel/logging/OrlundLog.h"
#include "platform/scene/Sprite.h"
#include "platform/scene/Stage.h"
#include "platform/storage/Files.h"
#include "platform/vendors/crash_reports/LocalCrashReports.h"
#include "platform/vendors/debug_panel/DebugPanel.h"

namespace vorlix {
namespace {

/// In the order of their build indexes.
std::vector<SceneDefinition> AllScenes() {
  return {
      {"FirstScene"},
      {"MainScene", InstallMainScene},
      {"TestGenericPopup", InstallTestGenericPopupScene},
      {"TestLoginScreen", InstallTestLoginScene},
  };
}

}  // namespace

Game::Game(Container& platform, Settings settings)
    : _services(&platform), _scenes(platform.Get<Stage>(), _services, AllScenes()) {
  // A returning player's screens are not drawn again.
  const std::filesystem::path drawings = platform.Get<DataFolders>().Cache / "drawings";
  std::error_code unwritable;
  std::filesystem::create_directories(drawings, unwritable);
  Sprite::KeepDrawingsIn(drawings);
  // The parameter is moved from here, so later code reads the settings from the container, as the
  // debug panel's flag does below.
  _services.BindValue(std::move(settings));
  _services.Bind<LocalCrashReports>().As<ICrashReports>();
  _crashReporting = OrlundLog::OnRuntimeInit(_services.Get<ICrashReports>());
  _services.Bind<DebugPanel>(std::string("DebugPanel"), _services.Get<Settings>().GetBool("debugPanel.isEnabled"));
  // The flag lives in the lambda, so the pages are registered on the first scene loaded and not
  // again.
  _registeringPages = _scenes.SceneLoaded.Subscribe([this, registered = false](Scene&) mutable {
    if (!std::exchange(registered, true)) RegisterDebugPages(_services.Get<DebugPanel>());
  });
  _scenes.LoadScene(0);
}

Game::~Game() {
  Sprite::KeepDrawingsIn({});
}

}  // namespace vorlix
