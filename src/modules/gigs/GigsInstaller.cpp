/*
 * The feature key becomes the first argument of the service's constructor; the presenters are
 * transient because each holds the one view registered with it.
 */
#include "modules/gigs/GigsInstaller.h"

#include "modules/gigs/internal/GigsPresenter.h"
#include "modules/gigs/internal/GigsService.h"
#include "modules/gigs/internal/GigsWidgetPresenter.h"

namespace vorlix {

void GigsInstaller::InstallBindings(Container& container) const {
  container.Bind<GigsService>(FeatureConfigKey).As<IGigsService>();
  container.Bind<GigsWidgetPresenter>().As<Presenter<GigsWidgetView>>().Transient();
  container.Bind<GigsPresenter>().As<Presenter<GigsPopupView>>().Transient();
}

}  // namespace vorlix
