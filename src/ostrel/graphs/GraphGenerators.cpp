/*
 * Translates configured sequences and state machines into DOT. Both generators write clusters as
 * text, one per sequence or machine, and `GraphOf` gathers them into a graph with common layout
 * settings. Sequences become undirected graphs coloured by the progress of live tasks, state
 * machines directed ones with the current state marked. The configuration is just read, so a graph
 * can be drawn with or without anything running.
 */
#include "ostrel/graphs/GraphGenerators.h"

#include <fmt/format.h>

#include <set>

#include "platform/runtime/Text.h"

namespace vorlix {
namespace {

GraphBuilder GraphOf(std::string type, std::string name, const std::vector<std::string>& clusters) {
  GraphBuilder graph;
  graph.SetType(std::move(type)).SetName(std::move(name));
  graph.AddGraphProperty("nodesep=0.1").AddGraphProperty("splines=polyline");
  for (const std::string& cluster : clusters) graph.AddCluster(cluster);
  return graph;
}

GraphClusterBuilder GreyCluster() {
  return GraphClusterBuilder().AddGraphProperty("color=lightgrey").AddGraphProperty("style=filled");
}

std::string LabelOf(std::string_view text) {
  return fmt::format("label=\"{}\"", text);
}

}  // namespace

GraphBuilder SequenceGraphGenerator::GenerateSequenceGraph(const SerializableSequence& sequence,
                                                           const SequenceProgress& progress) const {
  return GraphOf("strict graph", sequence.id, GenerateClusters(sequence, progress));
}

std::vector<std::string> SequenceGraphGenerator::GenerateClusters(const SerializableSequence& sequence,
                                                                  const SequenceProgress& progress) const {
  std::vector<std::string> clusters;
  // The sequence's own cluster is filled in the same loop that recurses into nested sequences, but
  // added after them.
  GraphClusterBuilder cluster = GreyCluster();
  std::set<std::string> drawn;
  for (const SerializableTask& task : sequence.tasks) {
    if (task.IsTaskSequence()) std::ranges::move(GenerateClusters(*task.IdSequence, progress), back_inserter(clusters));
    // A task that follows no other hangs from a node named after the sequence. In a sequence Boot,
    // with Load and then Show after Load, the edges are Boot to Load and Load to Show.
    const SerializableTask* const after = sequence.GetAfterTaskOf(task);
    const std::string color = ColorOf(task, progress);
    cluster.AddEdge(after ? NodeOf(*after) : sequence.id, NodeOf(task), EdgeAttributes(task, color));
    // Tasks with the same node name share one node. Each still gets its edge, but the first one
    // settles how the node looks.
    if (drawn.insert(NodeOf(task)).second) AddNode(cluster, task, color);
  }
  clusters.push_back(cluster.Build());
  return clusters;
}

std::string SequenceGraphGenerator::NodeOf(const SerializableTask& task) const {
  if (!task.HasParameters(_registries)) return task.GetLabelId();
  std::string values;
  for (const ParameterValue& value : task.Parameters) values += ParameterText(value);
  return task.Id + "_" + text::ReplaceAll(values, ".", "_");
}

// Executed is asked first, so a task found in both lists is green.
std::string SequenceGraphGenerator::ColorOf(const SerializableTask& task, const SequenceProgress& progress) const {
  if (IsAmong(task, progress.Executed)) return "green";
  return IsAmong(task, progress.Running) ? "cyan" : "";
}

// Matches a configured task with live ones by kind, not by instance: entries that share a
// registration take the same colour whatever their parameters. A task without a registration
// matches nothing and stays uncoloured.
bool SequenceGraphGenerator::IsAmong(const SerializableTask& task, const std::vector<ITask*>& liveTasks) const {
  const TaskRegistration* const row = task.FindRegistration(_registries);
  return row && std::ranges::any_of(liveTasks, [&](const ITask* live) {
           // The type of the live object does not identify a delegate, so delegates are told apart
           // by name.
           if (!task.IsAsyncDelegate(_registries)) return row->Type == typeid(*live);
           const auto* const named = dynamic_cast<const AbstractTask*>(live);
           return named && named->Name() == row->Delegate->Name();
         });
}

std::string SequenceGraphGenerator::ParameterLines(const BaseSerializableSequenceElement& element,
                                                   std::string_view equals) const {
  const std::vector<TaskParameter> declared = element.GetParameters(_registries);
  std::string lines;
  // Declared names and configured values are paired by position; the surplus of the longer list is
  // left out.
  for (std::size_t index = 0; index < std::min(declared.size(), element.Parameters.size()); ++index) {
    // The doubled backslash puts the two characters backslash and n into the text, which DOT shows
    // as a line break within the label.
    lines += fmt::format("\\n{}{}{}", declared[index].Name, equals, ParameterText(element.Parameters[index]));
  }
  return lines;
}

// Without a condition, the edge turns green as soon as the task has started, even while its node
// is still cyan. With one, the edge carries the condition as label and takes the task's own
// colour.
GraphAttributes SequenceGraphGenerator::EdgeAttributes(const SerializableTask& task, const std::string& color) const {
  const SerializableCondition& condition = task.Condition;
  if (!condition.HasCondition())
    return color.empty() ? GraphAttributes{} : GraphAttributes{"color=green", "penwidth=2"};

  std::string label = condition.Id;
  if (condition.HasParameters(_registries)) label += ": \\n" + ParameterLines(condition, "=");
  if (color.empty()) return {LabelOf(label)};
  // The task has started, so its condition was passed: the label gets a check mark.
  return {LabelOf(label + " \u2714"), "fontcolor=" + color, "color=" + color, "penwidth=2"};
}

// Progress takes precedence: a started task is filled and does not mention what aborts it. For one
// that has not started, the abort note takes the place of the parameter lines.
void SequenceGraphGenerator::AddNode(GraphClusterBuilder& cluster, const SerializableTask& task,
                                     const std::string& color) const {
  const bool hasParameters = task.HasParameters(_registries);
  const std::string label = LabelOf(task.Id + ParameterLines(task, " = "));
  GraphAttributes attributes{"shape=box"};
  if (!color.empty()) {
    attributes.insert(attributes.end(), {"style=filled", "color=" + color});
    if (hasParameters) attributes.push_back(label);
  } else if (task.HasTaskAbortDelegate()) {
    attributes.push_back(LabelOf(fmt::format("{} \\nAborted by {} ", task.Id, task.AbortTaskId)));
  } else if (hasParameters) {
    // DOT merges statements about the same node, so the label given here survives the plain
    // statement that follows.
    cluster.AddNodeProperties(NodeOf(task), {"shape=box", label});
  }
  cluster.AddNodeProperties(NodeOf(task), attributes);
}

GraphBuilder StateMachineGraphGenerator::GenerateStateMachineGraph(const SerializableStateMachine& config,
                                                                   std::string_view currentState) const {
  return GraphOf("digraph", config.Name, GenerateClusters(config, currentState));
}

std::vector<std::string> StateMachineGraphGenerator::GenerateClusters(const SerializableStateMachine& config,
                                                                      std::string_view currentState) const {
  GraphClusterBuilder cluster = GreyCluster().SetIsDigraph(true);
  std::set<std::string> drawn;
  for (const SerializableGameState& state : config.States) {
    // The name is the node's identity, so two states of one name would melt into one node. The
    // running machine tells them apart by key, which a drawing by name cannot do.
    if (!drawn.insert(state.Name).second) throw std::invalid_argument("Two states are named " + state.Name);
    for (const SerializableStateTransition& transition : state.Transitions) {
      GraphAttributes attributes;
      if (transition.Condition.HasCondition()) attributes = {LabelOf(GenerateConditionLabel(transition.Condition))};
      // DOT creates a node when an edge first mentions it, so a target may come later in the list.
      cluster.AddEdge(state.Name, transition.TargetStateName, attributes);
    }
    // An empty name stands for no current state; the first test keeps it from matching a state
    // whose own name is empty.
    const bool isCurrent = !currentState.empty() && state.Name == currentState;
    cluster.AddNodeProperties(state.Name,
                              isCurrent ? GraphAttributes{"style=filled", "color=red"} : GraphAttributes{"shape=box"});
  }
  return {cluster.Build()};
}

// Works from the leaves up: a simple condition gives its id, and a composed one joins the labels
// of its children. An id And over A and B reads "A And B", while a composed condition of another
// kind, say Not over A, puts its id in front: "Not A".
std::string StateMachineGraphGenerator::GenerateConditionLabel(const SerializableCondition& condition) const {
  if (!condition.IsComposed(_registries)) return condition.Id;
  std::vector<std::string> labels;
  for (const SerializableCondition& child : condition.SubConditions) labels.push_back(GenerateConditionLabel(child));
  if (condition.IsComposedAndOr(_registries)) return fmt::to_string(fmt::join(labels, " " + condition.Id + " "));
  return fmt::format("{} {}", condition.Id, fmt::join(labels, " "));
}

}  // namespace vorlix
