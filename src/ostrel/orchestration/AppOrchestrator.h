// The app's top-level state machine. The start-up configuration sets up its states.
#pragma once

#include "ostrel/orchestration/IOrchestrator.h"
#include "ostrel/orchestration/KSTState.h"
#include "platform/runtime/Container.h"
#include "platform/runtime/StateMachine.h"

namespace vorlix {

class AppOrchestrator final : public StateMachine, public IOrchestrator {
public:
  explicit AppOrchestrator(std::string initialState) : StateMachine(std::move(initialState)) {}

  void Fire(std::string trigger, std::string location = {}, std::string destination = {},
            Payload payload = {}) override;

  const std::string& State() const override { return StateMachine::State(); }
  const std::string& LastLocation() const override { return _lastLocation; }
  const std::string& LastDestination() const override { return _lastDestination; }
  const Payload& LastPayload() const override { return _lastPayload; }

private:
  std::string _lastLocation;
  std::string _lastDestination;
  Payload _lastPayload;
};

struct OrchestratorInstaller {
  std::string InitialState = KSTState::INIT;

  void InstallBindings(Container& container) const;
};

/// The signal bus and the orchestrator: all that a scene needs to run tasks.
struct OrchestratorMonoInstaller {
  void InstallBindings(Container& container) const;
};

}  // namespace vorlix
