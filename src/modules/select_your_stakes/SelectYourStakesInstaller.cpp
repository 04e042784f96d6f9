/*
 * Binds each concrete type to its interface, so the lobby's view can ask the container for the
 * interfaces alone.
 */
#include "modules/select_your_stakes/SelectYourStakesInstaller.h"

#include "modules/select_your_stakes/internal/SelectYourStakesService.h"

namespace vorlix {

void SelectYourStakesInstaller::InstallBindings(Container& container) const {
  container.Bind<SelectYourStakesModel>().As<ISelectYourStakesModel>();
  container.Bind<SelectYourStakesService>().As<ISelectYourStakesService>();
}

}  // namespace vorlix
