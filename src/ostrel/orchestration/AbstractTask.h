// The bases of the concrete tasks, which are built by `container.Create<T>(values...)`.
//
//   void FetchGigsTask::Execute() {
//     TimedAbstractTask::Execute();
//     _gigs.FetchGigs(Completion());
//   }
#pragma once

#include <string>

#include "ostrel/orchestration/IOrchestrator.h"
#include "ostrel/orchestration/ITask.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/Container.h"

namespace vorlix {

class SignalBus;

class AbstractTask : public ITask {
public:
  /// Takes the signal bus and the orchestrator, where the container has them.
  virtual void Inject(Container& container);

  /// Begins a run and reports it. An override calls this first.
  void Execute() override;

  /// What breadcrumbs, signals and timing reports call the task; empty until its creator sets it.
  const std::string& Name() const { return _name; }
  void SetName(std::string name) { _name = std::move(name); }

protected:
  /// Ends the run and reports it.
  virtual void Complete();
  /// A callback that completes the current run, whatever it is called with. Once that run is over it does nothing.
  auto Completion() {
    return _run.Guard([this](const auto&...) { Complete(); });
  }
  /// Silences what the last run left behind. `Execute` and `Complete` do so by themselves.
  void ForgetRun();

  SignalBus* _bus = nullptr;
  IOrchestrator* _orchestrator = nullptr;
  /// Guards callbacks that matter only until this run completes, or the next one begins.
  Lifetime _run;
  /// Dropped at the same moments.
  Subscriptions _runSubscriptions;
  /// Guards callbacks that may outlast their run.
  Lifetime _lifetime;

private:
  std::string _name;
};

class TimedAbstractTask : public AbstractTask {
public:
  void Inject(Container& container) override;
  void Execute() override;

  /// The duration of the last run; set before `Completed` is raised.
  int LastExecutionMiliseconds() const { return _lastExecutionMiliseconds; }

protected:
  void Complete() override;

private:
  Seconds Now() const { return _realTimeClock ? _realTimeClock->RealTime() : Seconds{}; }

  const IClock* _realTimeClock = nullptr;
  Seconds _executionStartTimestamp{};
  int _lastExecutionMiliseconds = 0;
};

}  // namespace vorlix
