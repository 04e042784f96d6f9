/*
 * Registers the services of an application in the container, steered by the installer's own
 * settings. Signals come first, then the backend and device groups through their own installers,
 * then the single features, where a model is bound next to the service that goes with it. Flags
 * leave some defaults out, so that an application can put its own in their place.
 */
#include "ostrel/installers/DorrixMonoInstaller.h"

#include "ostrel/assets/IImageLoadingService.h"
#include "ostrel/authentication/AuthenticationService.h"
#include "ostrel/backend/DORRIXTools.h"
#include "ostrel/backend/DorrixUtil.h"
#include "ostrel/balance/BalanceModel.h"
#include "ostrel/balance/BalanceService.h"
#include "ostrel/device/DeviceInstaller.h"
#include "ostrel/device/IDeviceInfoService.h"
#include "ostrel/device/INativeInterface.h"
#include "ostrel/feature_config/FeatureConfigFetchService.h"
#include "ostrel/feature_config/FeatureConfigModel.h"
#include "ostrel/legal/LegalService.h"
#include "ostrel/network_devices/NetworkDevicesService.h"
#include "ostrel/progressions/DefaultProgressionsService.h"
#include "ostrel/progressions/ProgressionsModel.h"
#include "ostrel/screens/IPopupService.h"
#include "ostrel/screens/IReconnectDialogService.h"
#include "ostrel/screens/IScreenManager.h"
#include "ostrel/utils/AppEventsProxy.h"
#include "platform/runtime/Random.h"
#include "platform/runtime/SignalBus.h"
#include "platform/storage/Preferences.h"

namespace vorlix {

void DorrixMonoInstaller::InstallBindings(Container& container) const {
  // The bus is fetched here and not bound, so the container must be able to supply it before this
  // installer runs.
  container.Get<SignalBus>().Declare<UserLogOutSignal, UserFBUpgradeSignal>(Subscriber::Required);
  BackendInstaller{SelectedEnviroment}.InstallBindings(container);
  // The choice about native interfaces is passed on; the device installer acts on it.
  DeviceInstaller{BindDefaultNativeInterfaces}.InstallBindings(container);

  container.Bind<AuthenticationService>().As<IAuthenticationService>();
  // The logout texts travel with the binding, as the common feature configurations do further
  // down, and are not bound as values of their own.
  container.Bind<UserService>(LogoutTexts).As<IUserService>();
  // The two go together: with the flag off, neither `IUser` nor `IUserModel` is bound by these
  // lines, and an application that needs them has to bind both itself.
  if (BindDefaultUserModel) {
    container.Bind<User>().As<IUser>();
    container.Bind<UserModel>().As<IUserModel>();
  }

  container.BindValue(BalanceConfiguration);
  container.Bind<BalanceModel>().As<IBalanceModel>();
  container.Bind<BalanceService>().As<IBalanceService>();

  container.Bind<FeatureConfigModel>().As<IFeatureConfigModel>();
  container.Bind<FeatureConfigFetchService>(CommonFeatureConfigs).As<IFeatureConfigFetchService>();
  container.Bind<LegalService>().As<ILegalService>();
  container.Bind<NetworkDevicesService>().As<INetworkDevicesService>();

  container.BindValue(ProgressionsConfiguration);
  container.Bind<ProgressionsModel>().As<IProgressionsModel>();
  // Just the service can be replaced: its configuration and model are bound in either case, so a
  // replacement can build on them.
  if (BindDefaultProgressionsService) container.Bind<DefaultProgressionsService>().As<IProgressionsService>();
}

}  // namespace vorlix
