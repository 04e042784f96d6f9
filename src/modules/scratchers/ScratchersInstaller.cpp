/*
 * Makes the popup's presenter available to ScratcherView and the ticket service available as
 * IScratchersService, built with the key of its feature setting.
 */
#include "modules/scratchers/ScratchersInstaller.h"

#include "modules/scratchers/internal/ScratcherPresenter.h"
#include "modules/scratchers/internal/ScratchersService.h"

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

void ScratchersInstaller::InstallBindings(Container& container) const {
  // Transient, because a presenter holds the state of one popup: its ticket, its flags and its
  // subscriptions.
  container.Bind<ScratcherPresenter>().As<Presenter<ScratcherView>>().Transient();
  container.Bind<ScratchersService>(FeatureConfigKey).As<IScratchersService>();
}

}  // namespace vorlix
