// Turns a sequence's configuration into live tasks and conditions, built by the container.
#pragma once

#include "ostrel/orchestration/TaskSequence.h"
#include "ostrel/sequence_config/SerializableSequence.h"

namespace vorlix {

class SequenceInvalidException : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

class SerializableSequenceStateConfigInjector {
public:
  SerializableSequenceStateConfigInjector(const Registries& registries, Container& container)
      : _registries(registries), _container(container) {}

  /// Names the sequence and fills it. An invalid configuration throws, and nothing is added.
  void InjectSequenceConfigOnSequence(std::shared_ptr<const SerializableSequence> config,
                                      ConditionalTaskSequence& sequence) const;
  /// Null for a configuration that names none; throws for one that is not registered.
  ConditionPtr CreateCondition(const SerializableCondition& config) const;

private:
  TaskPtr CreateTask(const SerializableTask& entry, IAbortable& sequence) const;
  TaskPtr CreateDelegateTask(const SerializableTask& entry, const DelegateType& execute) const;

  const Registries& _registries;
  Container& _container;
};

}  // namespace vorlix
