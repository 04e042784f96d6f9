/*
 * Registers the daily bonus presenter and service with the container, each under the interface its
 * users ask for. The service also receives the key of its feature switch.
 */
#include "modules/daily_bonus/DailyBonusInstaller.h"

#include "modules/daily_bonus/internal/DailyBonusPresenter.h"
#include "modules/daily_bonus/internal/DailyBonusService.h"

// The services that the bound types are built from.
#include "ostrel/authentication/IAuthenticationService.h"
#include "ostrel/authentication/IUserService.h"
#include "ostrel/backend/DORRIXTools.h"
#include "ostrel/balance/IBalanceModel.h"
#include "ostrel/balance/IBalanceService.h"
#include "ostrel/screens/IPopupService.h"
#include "ostrel/screens/IScreenManager.h"
#include "platform/runtime/Application.h"
#include "platform/runtime/SignalBus.h"
#include "platform/storage/Preferences.h"

namespace vorlix {

void DailyBonusInstaller::InstallBindings(Container& container) const {
  // Transient because a presenter holds the state of a single view: its collect subscription and
  // whether it is registered.
  container.Bind<DailyBonusPresenter>().As<Presenter<DailyBonusView>>().Transient();
  container.Bind<DailyBonusService>(IsActiveKey).As<IDailyBonusService>();
}

}  // namespace vorlix
