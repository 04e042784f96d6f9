/*
 * Builds live tasks and conditions from a sequence's configuration and adds them to a
 * `ConditionalTaskSequence`. Injection validates the configuration, creates each task and
 * condition from its registration row, and only then links the tasks by index. A task entry that
 * refers to another sequence leads back into injection, so nested configurations are built depth
 * first, before their parent is filled.
 */
#include "ostrel/sequence_config/SerializableSequenceStateConfigInjector.h"

#include <fmt/format.h>

#include "platform/runtime/Console.h"

namespace vorlix {
namespace {

/// One value for each declared parameter: the element's own where it has one of the right type, or else the default.
ParameterValues ArgumentsFor(std::string_view kind, const Registration& row,
                             const BaseSerializableSequenceElement& element) {
  // A mismatch is only logged, and construction goes on. With 2 declared parameters and 3 values
  // the third value is dropped, because the loop below follows the declaration. A row that
  // declares no parameters is exempt from the check.
  if (!row.Parameters.empty() && row.Parameters.size() != element.Parameters.size()) {
    Console::LogError(fmt::format("{} '{}' has parameters count mismatch (values count is {}, expected count is {})",
                                  kind, TypeName(row.Type), element.Parameters.size(), row.Parameters.size()));
  }
  ParameterValues arguments;
  for (const TaskParameter& parameter : row.Parameters) {
    const std::size_t index = arguments.size();
    arguments.push_back(element.HasParameterAtIndex(index, parameter.Type) ? element.Parameters[index]
                                                                           : DefaultParameter(parameter.Type));
  }
  return arguments;
}

}  // namespace

using Injector = SerializableSequenceStateConfigInjector;

void Injector::InjectSequenceConfigOnSequence(std::shared_ptr<const SerializableSequence> config,
                                              ConditionalTaskSequence& sequence) const {
  // Set before the validation, so the sequence keeps this id even when the exception below is
  // thrown.
  sequence.SetId(config->id);
  if (!config->IsValid(_registries)) {
    throw SequenceInvalidException("The sequence with name: " + config->id + " is invalid. Check inspector");
  }

  // Both lists run parallel to `config->tasks`. They are complete before the first `AddTask`, so
  // an entry may follow one that stands later in the list, and a creation that throws leaves this
  // sequence without tasks. An entry without a condition still takes a null slot, or the indexes
  // would drift apart.
  std::vector<TaskPtr> tasks;
  std::vector<ConditionPtr> conditions;
  for (const SerializableTask& entry : config->tasks) tasks.push_back(CreateTask(entry, sequence));
  for (const SerializableTask& entry : config->tasks) conditions.push_back(CreateCondition(entry.Condition));

  for (std::size_t index = 0; index < tasks.size(); ++index) {
    const SerializableTask& entry = config->tasks[index];
    const TaskPtr after = entry.HasAfterTask() ? tasks[entry.AfterTaskIndex] : nullptr;
    if (conditions[index]) {
      sequence.AddTask(tasks[index], after, conditions[index]);
    } else {
      sequence.AddTask(tasks[index], after);
    }
  }
  // Comes last because the loops above read through `config`, which the move may leave empty.
  sequence.Configuration = std::move(config);
}

ConditionPtr Injector::CreateCondition(const SerializableCondition& config) const {
  if (!config.HasCondition()) return nullptr;
  const ConditionRegistration& row = _registries.Conditions.Get(config.Id, config.Group);
  // A row without `Compose` is a leaf, built from its own parameters. The other kind ignores
  // parameters and is built from its children alone.
  if (!row.Compose) return row.Create(_container, ArgumentsFor("Condition", row, config));

  std::vector<ConditionPtr> children;
  for (const SerializableCondition& child : config.SubConditions) {
    // Sub-conditions that name nothing are skipped, so `Compose` gets no null child: of three
    // entries with one blank, it receives two.
    if (child.HasCondition()) children.push_back(CreateCondition(child));
  }
  return row.Compose(std::move(children));
}

TaskPtr Injector::CreateTask(const SerializableTask& entry, IAbortable& sequence) const {
  if (entry.IsTaskSequence()) {
    const auto nested = _container.Create<ConditionalTaskSequence>();
    // The nested sequence takes the place of `sequence` for its own tasks, so these are created
    // with the nested one as their `IAbortable`, not with the outer one.
    InjectSequenceConfigOnSequence(entry.IdSequence, *nested);
    return nested;
  }
  const TaskRegistration& row = _registries.Tasks.Get(entry.Id, entry.Group);
  if (row.Delegate) return CreateDelegateTask(entry, *row.Delegate);
  return row.Create(_container, ArgumentsFor("Task", row, entry), sequence);
}

TaskPtr Injector::CreateDelegateTask(const SerializableTask& entry, const DelegateType& execute) const {
  std::optional<DelegateType> abort;
  if (entry.HasTaskAbortDelegate()) {
    // The abort task is looked up in the group of the task itself, so both must be registered
    // under the same group.
    const TaskRegistration& row = _registries.Tasks.Get(entry.AbortTaskId, entry.Group);
    if (!row.Delegate) throw std::invalid_argument(TypeName(row.Type) + " is not a delegate type");
    abort = row.Delegate;
  }
  TaskFactory factory(_container);
  // The execute delegate alone decides between the two kinds; whether `abort` is asynchronous is
  // not asked here.
  return execute.IsAsync() ? factory.CreateExecuteAsyncTask(execute, abort)
                           : factory.CreateExecuteSyncTask(execute, abort);
}

}  // namespace vorlix
