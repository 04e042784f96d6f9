#include "ostrel/orchestration/AppOrchestrator.h"

#include "platform/runtime/SignalBus.h"

namespace vorlix {

void AppOrchestrator::Fire(std::string trigger, std::string location, std::string destination, Payload payload) {
  _lastLocation = std::move(location);
  _lastDestination = std::move(destination);
  _lastPayload = std::move(payload);
  StateMachine::Fire(std::move(trigger));
}

void OrchestratorInstaller::InstallBindings(Container& container) const {
  container.Bind<AppOrchestrator>(InitialState).As<IOrchestrator>();
}

void OrchestratorMonoInstaller::InstallBindings(Container& container) const {
  container.Bind<SignalBus>();
  OrchestratorInstaller{}.InstallBindings(container);
}

}  // namespace vorlix
