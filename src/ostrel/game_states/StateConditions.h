// The conditions that read the state machine's models.
#pragma once

#include "ostrel/game_states/StateMachineModels.h"
#include "ostrel/orchestration/Conditions.h"

namespace vorlix {

// Looks at the move just made, whether it went forward or back. After A, B, C and back to B, the
// state last left is C, so this holds for "C". Before the first move there is no last state, and
// no name matches.
class IsComingFromState final : public ICondition {
public:
  IsComingFromState(std::string lastStateName, const IStateMachineBreadcrumbModel& breadcrumbModel)
      : _lastStateName(std::move(lastStateName)), _breadcrumbModel(breadcrumbModel) {}

  bool isMet() override { return _breadcrumbModel.LastState() == _lastStateName; }

private:
  std::string _lastStateName;
  const IStateMachineBreadcrumbModel& _breadcrumbModel;
};

// Looks at the way back instead of the last move. After A, B, C and back to B, the step to C is
// undone, so this holds for "A" and not for "C".
class IsPreviousState final : public ICondition {
public:
  IsPreviousState(std::string previousStateName, const IStateMachineBreadcrumbModel& breadcrumbModel)
      : _previousStateName(std::move(previousStateName)), _breadcrumbModel(breadcrumbModel) {}

  bool isMet() override { return _breadcrumbModel.PreviousState() == _previousStateName; }

private:
  std::string _previousStateName;
  const IStateMachineBreadcrumbModel& _breadcrumbModel;
};

// Compares with the latest request exactly, case included. A later request replaces an earlier
// one, and entering a state clears it, after which no id matches.
class IsTriggerRequested final : public ICondition {
public:
  IsTriggerRequested(std::string triggerId, const IStateMachineTriggerModel& provider)
      : _triggerId(std::move(triggerId)), _provider(provider) {}

  bool isMet() override { return _provider.RequestedTrigger() == _triggerId; }

private:
  std::string _triggerId;
  const IStateMachineTriggerModel& _provider;
};

}  // namespace vorlix
