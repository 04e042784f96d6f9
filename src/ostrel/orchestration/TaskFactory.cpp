#include "ostrel/orchestration/TaskFactory.h"

namespace vorlix {
namespace {

std::invalid_argument Mismatch(const DelegateType& type, const std::string& signature) {
  return std::invalid_argument("The delegate " + type.Name() + " does not match signature : void " + signature);
}

}  // namespace

TaskPtr TaskFactory::CreateExecuteSyncTask(const DelegateType& execute, const std::optional<DelegateType>& abort) {
  if (!execute._resolveSync) throw Mismatch(execute, "ExecuteSyncMethod()");
  return Create(execute._resolveSync(_container), ResolveAbort(abort), execute.Name());
}

TaskPtr TaskFactory::CreateExecuteAsyncTask(const DelegateType& execute, const std::optional<DelegateType>& abort) {
  if (!execute._resolveAsync) throw Mismatch(execute, "ExecuteAsyncMethod(Action Completed)");
  return Create(execute._resolveAsync(_container), ResolveAbort(abort), execute.Name());
}

AbortMethod TaskFactory::ResolveAbort(const std::optional<DelegateType>& abort) {
  if (!abort) return {};
  if (!abort->_resolveSync) throw Mismatch(*abort, "AbortMethod()");
  return abort->_resolveSync(_container);
}

}  // namespace vorlix
