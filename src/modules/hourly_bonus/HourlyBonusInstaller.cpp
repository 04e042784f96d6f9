/*
 * Registers the hourly bonus's service, status model and presenter, each under the interface its
 * users ask for.
 */
#include "modules/hourly_bonus/HourlyBonusInstaller.h"

#include "modules/hourly_bonus/internal/HourlyBonusPresenter.h"
#include "modules/hourly_bonus/internal/HourlyBonusService.h"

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

void HourlyBonusInstaller::InstallBindings(Container& container) const {
  container.Bind<HourlyBonusService>().As<IHourlyBonusService>();
  // The service writes this model and the presenter reads it, so both must be handed the same
  // instance.
  container.Bind<HourlyBonusDataModel>().As<IHourlyBonusDataModel>();
  // Transient because a presenter holds one view's subscriptions and flags.
  container.Bind<HourlyBonusPresenter>().As<Presenter<HourlyBonusView>>().Transient();
}

}  // namespace vorlix
