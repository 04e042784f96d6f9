/*
 * Registers the analytics sender in a container and declares the signals of start-up, consent and
 * login on that container's bus. The bus is fetched from the container first, so it must be
 * obtainable there when InstallBindings runs. Other code reaches the sender as IAnalyticsService.
 */
#include "ostrel/analytics/AnalyticsMonoInstaller.h"

#include "ostrel/analytics/DorrixAnalyticsService.h"
#include "ostrel/authentication/IAuthenticationService.h"
#include "ostrel/backend/DORRIXTools.h"
#include "ostrel/device/IDeviceInfoService.h"
#include "ostrel/network_devices/INetworkDevicesService.h"
#include "ostrel/signals/LegalSignals.h"
#include "ostrel/signals/LoginSignals.h"
#include "ostrel/signals/StartupSignals.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/SignalBus.h"

namespace vorlix {

void AnalyticsMonoInstaller::InstallBindings(Container& container) const {
  SignalBus& bus = container.Get<SignalBus>();
  bus.Declare<AnalyticSignal>(Subscriber::Optional);
  // The sender subscribes to LoginSuccessSignal in its constructor, and that signal is among those
  // declared next.
  container.Bind<DorrixAnalyticsService>().As<IAnalyticsService>().Eager();
  bus.Declare<AppStartedSignal, BundlesDownloadedSignal, GDPRPopupOpenedSignal, GDPRConsentAcceptedSignal,
              LoginScreenOpenedSignal, LoginFacebookSelectedSignal, LoginGuestSelectedSignal, LoginBeginsSignal,
              LoginSuccessSignal, LoginFailedSignal, ToSPopupOpenedSignal, ToSConsentAcceptedSignal,
              LegalValidationCompleteSignal, StartupCompletesSignal>(Subscriber::Optional);
}

}  // namespace vorlix
