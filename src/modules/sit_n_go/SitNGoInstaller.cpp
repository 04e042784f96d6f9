/*
 * Registers the tournament list and the service that refills it under their interfaces, by which
 * the lobby's view asks for them.
 */
#include "modules/sit_n_go/SitNGoInstaller.h"

#include "modules/sit_n_go/internal/SitNGoService.h"

namespace vorlix {

void SitNGoInstaller::InstallBindings(Container& container) const {
  container.Bind<SitNGoModel>().As<ISitNGoModel>();
  container.Bind<SitNGoService>().As<ISitNGoService>();
}

}  // namespace vorlix
