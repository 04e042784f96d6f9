// Draws configured sequences and state machines as graphs, for developers who inspect them.
#pragma once

#include "ostrel/graphs/GraphBuilder.h"
#include "ostrel/sequence_config/SerializableStateMachine.h"

namespace vorlix {

/// How far a live sequence has come.
struct SequenceProgress {
  std::vector<ITask*> Running;
  std::vector<ITask*> Executed;
};

/// Tasks that have run are green, and those that are running cyan.
class SequenceGraphGenerator {
public:
  explicit SequenceGraphGenerator(const Registries& registries) : _registries(registries) {}

  GraphBuilder GenerateSequenceGraph(const SerializableSequence& sequence, const SequenceProgress& progress = {}) const;
  /// One for each sequence; the nested ones come first.
  std::vector<std::string> GenerateClusters(const SerializableSequence& sequence,
                                            const SequenceProgress& progress = {}) const;

private:
  std::string NodeOf(const SerializableTask& task) const;
  /// Empty for a task that has not started.
  std::string ColorOf(const SerializableTask& task, const SequenceProgress& progress) const;
  bool IsAmong(const SerializableTask& task, const std::vector<ITask*>& liveTasks) const;
  std::string ParameterLines(const BaseSerializableSequenceElement& element, std::string_view equals) const;
  GraphAttributes EdgeAttributes(const SerializableTask& task, const std::string& color) const;
  void AddNode(GraphClusterBuilder& cluster, const SerializableTask& task, const std::string& color) const;

  const Registries& _registries;
};

/// The current state is red. Two states of one name are an error.
class StateMachineGraphGenerator {
public:
  explicit StateMachineGraphGenerator(const Registries& registries) : _registries(registries) {}

  GraphBuilder GenerateStateMachineGraph(const SerializableStateMachine& config,
                                         std::string_view currentState = {}) const;
  std::vector<std::string> GenerateClusters(const SerializableStateMachine& config,
                                            std::string_view currentState = {}) const;
  std::string GenerateConditionLabel(const SerializableCondition& condition) const;

private:
  const Registries& _registries;
};

}  // namespace vorlix
