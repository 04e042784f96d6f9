/*
 * Binds the service behind its interface, and the presenter as transient, so that each request for
 * one makes a new one.
 */
#include "modules/fresh_looks/FreshLooksInstaller.h"

#include "modules/fresh_looks/internal/FreshLooksPresenter.h"
#include "modules/fresh_looks/internal/FreshLooksService.h"

namespace vorlix {

void FreshLooksInstaller::InstallBindings(Container& container) const {
  container.Bind<FreshLooksService>().As<IFreshLooksService>();
  container.Bind<FreshLooksPresenter>().As<Presenter<IFreshLooksView>>().Transient();
}

}  // namespace vorlix
