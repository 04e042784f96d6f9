#include "ostrel/device/DeviceInstaller.h"

#include "ostrel/device/AndroidNativeInterface.h"
#include "ostrel/device/internal/DeviceInfoService.h"
#include "ostrel/device/internal/KeepAliveService.h"
#include "platform/plugin/DesktopPlugin.h"

namespace vorlix {

void DeviceInstaller::InstallBindings(Container& container) const {
  container.Bind<DesktopPlugin>().As<IJavaPlugin>();
  container.Bind<CallJava>();
  container.Bind<DeviceInfoAndroidWrapper>();
  if (BindDefaultNativeInterface) container.Bind<AndroidNativeInterface>().As<INativeInterface>();
  container.Bind<SystemNetworkAdapters>().As<INetworkAdapters>();
  container.Bind<DeviceInfoService>().As<IDeviceInfoService>();
  container.Bind<KeepAliveService>().As<IKeepAliveService>();
}

}  // namespace vorlix
