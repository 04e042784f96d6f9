// Tasks made of callbacks. None of them reports its start.
#pragma once

#include "ostrel/orchestration/AbstractTask.h"

namespace vorlix {

using ExecuteSyncMethod = Action;
using ExecuteAsyncMethod = Callback<Action /*completed*/>;
using AbortMethod = Action;

class ExecuteDelegateTask : public AbstractTask {
public:
  /// Completes as soon as the delegate returns.
  explicit ExecuteDelegateTask(ExecuteSyncMethod execute);
  /// Completes when the delegate's code calls back.
  explicit ExecuteDelegateTask(ExecuteAsyncMethod execute) : _execute(std::move(execute)) {}

  void Execute() override;

private:
  ExecuteAsyncMethod _execute;
};

/// Aborting only calls the abort delegate; it is for the delegates' code to complete the task.
class ExecuteDelegateAbortableTask final : public ExecuteDelegateTask, public IAbortable {
public:
  template <class ExecuteMethod>
  ExecuteDelegateAbortableTask(ExecuteMethod execute, AbortMethod abort)
      : ExecuteDelegateTask(std::move(execute)), _abort(std::move(abort)) {}

  void Abort() override { _abort(); }

private:
  AbortMethod _abort;
};

class IExecutor {
public:
  virtual ~IExecutor() = default;

  virtual void Execute() = 0;

  Event<> Completed;
};

/// Runs the executor that the container binds as T.
template <std::derived_from<IExecutor> T>
class ExecuteAsyncTask final : public AbstractTask {
public:
  explicit ExecuteAsyncTask(T& executor) : _executor(executor) {}

  void Execute() override {
    ForgetRun();
    _runSubscriptions += _executor.Completed.Subscribe(Completion());
    _executor.Execute();
  }

private:
  T& _executor;
};

}  // namespace vorlix
