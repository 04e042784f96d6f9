// The app's start-up: it configures every state of the orchestrator with its tasks, and sets the app going.
#pragma once

#include "ostrel/logging/OrlundLog.h"
#include "ostrel/orchestration/AbstractTask.h"
#include "ostrel/orchestration/AppOrchestrator.h"
#include "ostrel/orchestration/TaskSequence.h"
#include "ostrel/orchestration/TaskTimmingMonitor.h"
#include "platform/runtime/SignalBus.h"
#include "platform/runtime/TypeName.h"

namespace vorlix {

class RefreshBalanceTask;

/// Each task is made once, here, and runs again every time that its state is entered.
class OrchestrationInitializer final : public IInitializable {
public:
  OrchestrationInitializer(AppOrchestrator& orchestrator, Container& container, SignalBus& bus)
      : _orchestrator(orchestrator), _container(container), _bus(bus) {}

  void Initialize() override;

private:
  using SequencePtr = std::shared_ptr<TaskSequence>;

  void ConfigureBootstrapState();
  void ConfigureLoadingDashboardState();
  void ConfigureDashboardState();
  void ConfigureLogoutState();
  void ConfigureLoadingRoomState();
  void ConfigureRoomState();
  void ConfigureRestartState();
  void ConfigureLoadingMachineState();
  void ConfigureMachineState();

  /// What the dashboard offers after `after`: a link that came before the player could act, and the messages.
  void AddFollowUps(ConditionalTaskSequence& sequence, TaskPtr after);
  /// A state that has a user flow open while the app is in it, and runs `entry` and `exit` (if any) at its ends.
  StateMachine::StateConfiguration& ConfigureState(const char* state, CrashAnalyticsFlow flow, SequencePtr entry,
                                                   SequencePtr exit = {});
  /// Adds the three legal tasks after `after`, and returns the last.
  TaskPtr AddLegalChecks(TaskSequence& sequence, TaskPtr after);
  /// What follows a game's load that was given up.
  TaskPtr CreateWayBackToDashboard();
  void WhenCompleted(ITask& task, Action action);

  /// The values come first in the task's constructor; the container supplies the rest.
  template <class T, class... Values>
  std::shared_ptr<T> CreateNamedTask(std::string name, Values&&... values) {
    const auto task = _container.Create<T>(std::forward<Values>(values)...);
    task->SetName(name);
    _monitor.RegisterTask(std::move(name), *task);
    return task;
  }

  template <class T, class... Values>
  std::shared_ptr<T> CreateTask(Values&&... values) {
    return CreateNamedTask<T>(TypeName<T>(), std::forward<Values>(values)...);
  }

  /// A named sequence is timed as a whole, a plain chain only through its tasks.
  SequencePtr CreateSequence(const std::string& name);
  SequencePtr Chain(std::initializer_list<TaskPtr> tasks);

  AppOrchestrator& _orchestrator;
  Container& _container;
  SignalBus& _bus;
  /// The states' sequences, which own the tasks.
  std::vector<SequencePtr> _sequences;
  /// One for the app's life, so that entering a room can call off the reload that leaving the last one asked for.
  std::shared_ptr<RefreshBalanceTask> _refreshBalance;
  TaskTimmingMonitor _monitor;
  bool _initialBoot = true;
  Subscriptions _subscriptions;
};

}  // namespace vorlix
