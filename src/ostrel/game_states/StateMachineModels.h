// What the data-driven state machine remembers: the trigger that was requested, and the way that it came.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/runtime/Event.h"

namespace vorlix {

class IGameState;

class IStateMachineTriggerModel {
public:
  virtual ~IStateMachineTriggerModel() = default;

  /// The latest request since the current state was entered.
  virtual const std::optional<std::string>& RequestedTrigger() const = 0;
  bool IsTriggerRequested() const { return RequestedTrigger().has_value(); }

  Event<const std::string&> TriggerRequested;
};

class IStateMachineTriggerExecutor {
public:
  virtual ~IStateMachineTriggerExecutor() = default;

  /// The state is left once its entry sequence has completed; its transitions' conditions read the trigger.
  virtual void RequestTransition(std::string trigger) = 0;
};

class StateMachineTriggerModel final : public IStateMachineTriggerModel, public IStateMachineTriggerExecutor {
public:
  const std::optional<std::string>& RequestedTrigger() const override { return _requestedTrigger; }
  void RequestTransition(std::string trigger) override;

  IGameState* StateWaitingForTrigger() const { return _stateWaitingForTrigger; }
  void CacheStatePendingTransition(IGameState* state) { _stateWaitingForTrigger = state; }
  void Clear();

private:
  std::optional<std::string> _requestedTrigger;
  IGameState* _stateWaitingForTrigger = nullptr;
};

class IStateMachineBreadcrumbModel {
public:
  virtual ~IStateMachineBreadcrumbModel() = default;

  /// The state most recently left; none before the first is.
  virtual std::optional<std::string> LastState() const = 0;
  /// The next state on the way back; none when every move has been undone.
  virtual std::optional<std::string> PreviousState() const = 0;
};

class IStateMachineBreadcrumbExecutor {
public:
  virtual ~IStateMachineBreadcrumbExecutor() = default;

  virtual void RecordLastState(const IGameState& lastState) = 0;
  virtual void RecordStateExited(const IGameState& source, const IGameState& destination) = 0;
};

class StateMachineBreadcrumbModel final : public IStateMachineBreadcrumbModel, public IStateMachineBreadcrumbExecutor {
public:
  std::optional<std::string> LastState() const override;
  std::optional<std::string> PreviousState() const override;
  void RecordLastState(const IGameState& lastState) override { _lastState = &lastState; }
  void RecordStateExited(const IGameState& source, const IGameState& destination) override;

private:
  const IGameState* _lastState = nullptr;
  std::vector<const IGameState*> _previousStates;
};

}  // namespace vorlix
