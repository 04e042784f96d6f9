/*
 * Binds the leaderboard's service and popup presenter.
 */
#include "modules/leaderboard/LeaderboardInstaller.h"

#include "modules/leaderboard/internal/LeaderboardPresenter.h"
#include "modules/leaderboard/internal/LeaderboardService.h"

namespace vorlix {

void LeaderboardInstaller::InstallBindings(Container& container) const {
  // Eager, because the constructor subscribes to HandEnded and hands ended before then would go
  // uncounted.
  container.Bind<LeaderboardService>(FeatureConfigKey, LeaderboardPath).As<ILeaderboardService>().Eager();
  container.Bind<LeaderboardPresenter>().As<Presenter<LeaderboardView>>().Transient();
}

}  // namespace vorlix
