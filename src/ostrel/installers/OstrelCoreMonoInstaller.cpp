/*
 * Registers the core services in the container, delegating the orchestrator's own bindings to a
 * nested installer.
 */
#include "ostrel/installers/OstrelCoreMonoInstaller.h"

#include "ostrel/orchestration/AppOrchestrator.h"
#include "ostrel/utils/AppEventsProxy.h"
#include "ostrel/utils/CoroutineProxy.h"
#include "ostrel/utils/DebugContainerLocator.h"
#include "ostrel/utils/ExecuteOnAppAwakeUtil.h"
#include "ostrel/utils/Ticker.h"
#include "platform/runtime/SignalBus.h"

namespace vorlix {

void OstrelCoreMonoInstaller::InstallBindings(Container& container) const {
  container.Bind<SignalBus>();
  container.Bind<DebugContainerLocator>().Eager();
  container.Bind<AppEventsProxy>().As<IAppPausedProxy, IBackButtonProxy>();
  // The chosen initial state travels inside a temporary installer that lasts for this statement,
  // so a changed AppInitialState must be set before InstallBindings runs.
  OrchestratorInstaller{AppInitialState}.InstallBindings(container);
  container.Bind<CoroutineProxy>();
  container.Bind<Ticker>().As<ITicker>();
  container.Bind<ExecuteOnAppAwakeUtil>();
}

}  // namespace vorlix
