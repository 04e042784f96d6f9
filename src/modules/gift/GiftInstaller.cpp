/*
 * Registers the gift service under its interface and the presenter for the gift code popup.
 */
#include "modules/gift/GiftInstaller.h"

#include "modules/gift/internal/GiftCodePresenter.h"
#include "modules/gift/internal/GiftService.h"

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

void GiftInstaller::InstallBindings(Container& container) const {
  container.Bind<GiftService>().As<IGiftService>();
  // Transient, so that a popup opened again gets a new presenter and not the state of the last
  // one.
  container.Bind<GiftCodePresenter>().As<Presenter<GiftCodePopupView>>().Transient();
}

}  // namespace vorlix
