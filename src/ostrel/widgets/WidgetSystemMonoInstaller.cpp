/*
 * Binds one registry, created eagerly, which widgets and containers reach through IWidgetService.
 */
#include "ostrel/widgets/WidgetSystemMonoInstaller.h"

#include "ostrel/widgets/internal/WidgetService.h"

namespace vorlix {

void WidgetSystemMonoInstaller::InstallBindings(Container& container) const {
  container.Bind<WidgetService>().As<IWidgetService>().Eager();
}

}  // namespace vorlix
