#include "app/Game.h"

#include "app/MainScene.h"
#include "ostrel/logging/OrlundLog.h"
#include "platform/scene/Stage.h"
#include "platform/storage/Files.h"
#include "platform/vendors/crash_reports/LocalCrashReports.h"

namespace vorlix {
namespace {

/// In the order of their build indexes.
std::vector<SceneDefinition> AllScenes() {
  return {
      {"FirstScene"},
      {"MainScene", InstallMainScene},
  };
}

}  // namespace

Game::Game(Container& platform, Settings settings)
    : _services(&platform), _scenes(platform.Get<Stage>(), _services, AllScenes()) {
  _services.BindValue(std::move(settings));
  _services.Bind<LocalCrashReports>().As<ICrashReports>();
  _crashReporting = OrlundLog::OnRuntimeInit(_services.Get<ICrashReports>());
  _scenes.LoadScene(0);
}

Game::~Game() = default;

}  // namespace vorlix
