// Makes tasks of the delegates that the container binds. A delegate is a callable with a type of its own:
//
//   struct PlayIntro : ExecuteAsyncMethod {};
//   container.BindValue(PlayIntro{[&intro](Action completed) { intro.Play(completed); }});
#pragma once

#include "ostrel/orchestration/DelegateTasks.h"
#include "platform/runtime/TypeName.h"

namespace vorlix {

/// A delegate's type as a value, for configurations that choose one at run time.
class DelegateType {
public:
  template <class Delegate>
  static DelegateType Of() {
    DelegateType type;
    type._name = TypeName<Delegate>();
    const auto resolve = [](Container& container) { return container.Get<Delegate>(); };
    if constexpr (std::is_invocable_v<Delegate>) type._resolveSync = resolve;
    if constexpr (std::is_invocable_v<Delegate, Action>) type._resolveAsync = resolve;
    return type;
  }

  const std::string& Name() const { return _name; }
  /// Whether it takes an argument, which should be the completion callback.
  bool IsAsync() const { return !_resolveSync; }

private:
  friend class TaskFactory;

  std::string _name;
  std::function<Action(Container&)> _resolveSync;
  std::function<ExecuteAsyncMethod(Container&)> _resolveAsync;
};

/// A delegate of the wrong signature is a `std::invalid_argument`, one that nothing binds a `ContainerError`.
class TaskFactory {
public:
  explicit TaskFactory(Container& container) : _container(container) {}

  /// The task is named after the type of its execute delegate. With an abort delegate it is abortable.
  TaskPtr CreateExecuteSyncTask(const DelegateType& execute, const std::optional<DelegateType>& abort = {});
  TaskPtr CreateExecuteAsyncTask(const DelegateType& execute, const std::optional<DelegateType>& abort = {});

  /// The same for types that the code knows. These tasks have no name.
  template <std::invocable Execute, std::invocable... Abort>
  TaskPtr CreateExecuteSyncTask() {
    return Create(ExecuteSyncMethod(_container.Get<Execute>()), AbortMethod(_container.Get<Abort>()...), {});
  }
  template <std::invocable<Action> Execute, std::invocable... Abort>
  TaskPtr CreateExecuteAsyncTask() {
    return Create(ExecuteAsyncMethod(_container.Get<Execute>()), AbortMethod(_container.Get<Abort>()...), {});
  }

private:
  template <class ExecuteMethod>
  TaskPtr Create(ExecuteMethod execute, AbortMethod abort, std::string name) {
    const std::shared_ptr<AbstractTask> task = abort ? _container.Create<ExecuteDelegateAbortableTask>(execute, abort)
                                                     : _container.Create<ExecuteDelegateTask>(execute);
    task->SetName(std::move(name));
    return task;
  }

  AbortMethod ResolveAbort(const std::optional<DelegateType>& abort);

  Container& _container;
};

}  // namespace vorlix
