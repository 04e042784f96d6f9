/*
 * Registers the match services with the container, handing them the installer's own settings along
 * with what the container resolves.
 */
#include "modules/poker/PokerMatchInstaller.h"

#include "modules/poker/PokerService.h"
#include "modules/poker/VerboseLog.h"
#include "modules/poker/internal/LevelUpAnnouncer.h"
#include "modules/poker/internal/PopupsWaitForTheHand.h"
#include "ostrel/authentication/IAuthenticationService.h"
#include "ostrel/authentication/User.h"
#include "ostrel/feature_config/IFeatureConfigModel.h"
#include "ostrel/utils/AppEventsProxy.h"
#include "platform/device/IDevice.h"
#include "platform/runtime/Random.h"
#include "platform/storage/Settings.h"

namespace vorlix {

void PokerMatchInstaller::InstallBindings(Container& container) const {
  // The environment is captured by value, so the factory does not depend on this installer still
  // existing when it runs.
  container.BindFactory<NakamaService>([environment = Environment](Container& self) {
    const IAuthenticationService* const login = self.TryGet<IAuthenticationService>();
    // The argument of `value_or` is evaluated even when an environment was given, so Settings must
    // be bound either way. The token is read at each call, so a later backend login is picked up;
    // without an authentication service it is empty.
    return self.Create<NakamaService>(
        environment.value_or(NakamaEnvironment::From(self.Get<Settings>())),
        BackendSessionSource([login] { return login ? login->CurrentSession().SessionToken() : std::string(); }));
  });
  container
      .BindFactory<PokerService>([heartbeatKey = EnableHeartBeatFeatureKey](Container& self) {
        return self.Create<PokerService>(PokerService::AppServices{.Balances = &self.Get<IBalanceService>(),
                                                                   .Signals = &self.Get<SignalBus>(),
                                                                   .FeatureConfig = &self.Get<IFeatureConfigModel>(),
                                                                   .HeartbeatFeatureKey = heartbeatKey});
      })
      .As<IPokerService>();
  // These two values fill the model's first constructor parameters; its feature config is left to
  // the container.
  container.Bind<PokerModel>(Scenarios, DebugPopupTemplate);
  container.Bind<LevelUpAnnouncer>().Eager();
  container.Bind<PopupsWaitForTheHand>().Eager();
  // Off at every start; the debug panel switches it.
  container.Bind<VerboseLog>();
}

}  // namespace vorlix
