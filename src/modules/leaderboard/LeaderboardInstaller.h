// Binds the leaderboard service, which counts hands from the start, and the presenter of its popup.
#pragma once

#include <string>

namespace vorlix {

class Container;

struct LeaderboardInstaller {
  std::string FeatureConfigKey = "leaderboards.isEnabled";
  std::string LeaderboardPath = "global-vlx";

  void InstallBindings(Container& container) const;
};

}  // namespace vorlix
