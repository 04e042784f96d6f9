// Binds what a match needs below its screen: the connection, the poker service and the model.
#pragma once

#include "modules/poker/MatchMessages.h"
#include "modules/poker/NakamaService.h"

namespace vorlix {

/// The container must also bind an `IMatchRecorder`, which the debug time machine is.
struct PokerMatchInstaller {
  /// Without one, the settings' section "matchServer" says where the server is.
  std::optional<NakamaEnvironment> Environment;
  std::string EnableHeartBeatFeatureKey = "poker.heartbeat.enabled";
  TestScenariosDTO Scenarios;
  std::string DebugPopupTemplate;

  void InstallBindings(Container& container) const;
};

}  // namespace vorlix
