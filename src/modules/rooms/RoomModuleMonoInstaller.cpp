/*
 * Registers the activation service under both its service and model interfaces, passing it the
 * load trigger, and the analytics service that it reports to.
 */
#include "modules/rooms/RoomModuleMonoInstaller.h"

#include "modules/rooms/internal/RoomActivationService.h"
#include "modules/rooms/internal/RoomAnalyticsService.h"

namespace vorlix {

void RoomModuleMonoInstaller::InstallBindings(Container& container) const {
  container.Bind<RoomActivationService>(LoadRoomTrigger).As<IRoomActivationService, IRoomActivationModel>();
  container.Bind<RoomAnalyticsService>().As<IRoomAnalyticsService>();
}

}  // namespace vorlix
