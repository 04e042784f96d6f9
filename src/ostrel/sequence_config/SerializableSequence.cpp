/*
 * Checks configured sequences against the registries and converts them between their live and
 * stored forms. Before saving, values become texts and the tree of conditions becomes a flat list;
 * after loading, the same steps run in reverse. Both directions depend on the registries, since
 * the declared parameters decide how a text is read and the registered row decides whether a
 * condition has children. A task passes each step on to its condition.
 */
#include "ostrel/sequence_config/SerializableSequence.h"

#include <algorithm>

namespace vorlix {

using Element = BaseSerializableSequenceElement;

bool Element::HasParameters(const Registries& registries) const {
  return !GetParameters(registries).empty();
}

std::vector<TaskParameter> Element::GetParameters(const Registries& registries) const {
  const Registration* const row = FindRegistration(registries);
  return row ? row->Parameters : std::vector<TaskParameter>{};
}

bool Element::HasParameterAtIndex(std::size_t index, ParameterType type) const {
  return index < Parameters.size() && IsOfType(Parameters[index], type);
}

std::string Element::GetDescription(const Registries& registries) const {
  const Registration* const row = FindRegistration(registries);
  return row ? row->Description : "";
}

bool Element::IsObsolete(const Registries& registries) const {
  const Registration* const row = FindRegistration(registries);
  return row && row->ObsoleteReason;
}

std::string Element::GetObsoleteReason(const Registries& registries) const {
  return IsObsolete(registries) ? *FindRegistration(registries)->ObsoleteReason : "";
}

void Element::OnBeforeSerialize(const Registries& registries) {
  // By its declared parameters and not by `HasParameters`, so that an entry which is invalid for now keeps its values.
  const std::size_t count = std::min(GetParameters(registries).size(), Parameters.size());
  // Values beyond the declared ones are dropped: with three declared and five held, at most three
  // texts are written.
  SerializedParameters.clear();
  for (const ParameterValue& value : std::span(Parameters).first(count)) {
    // Texts are matched to parameters by position, so skipping a gap would shift the later ones.
    // For "a", missing, 3 only "a" is stored, and loading fills the other two as if they had never
    // been set.
    if (std::holds_alternative<std::monostate>(value)) break;
    SerializedParameters.push_back(ParameterText(value));
  }
}

void Element::OnAfterDeserialize(const Registries& registries) {
  const std::vector<TaskParameter> declared = GetParameters(registries);
  // With nothing declared, or no registration, the current Parameters are left as they are.
  if (declared.empty()) return;
  Parameters.assign(declared.size(), {});
  for (std::size_t index = 0; index < declared.size(); ++index) {
    const ParameterType type = declared[index].Type;
    if (index < SerializedParameters.size()) {
      Parameters[index] = ParseParameter(SerializedParameters[index], type);
    } else if (type != ParameterType::Object) {
      // An object without a text stays missing instead of becoming "{}", so the next save ends its
      // texts at that place.
      Parameters[index] = DefaultParameter(type);
    }
  }
}

const ConditionRegistration* SerializableCondition::FindRegistration(const Registries& registries) const {
  return registries.Conditions.Find(Id, Group);
}

bool SerializableCondition::IsComposed(const Registries& registries) const {
  const ConditionRegistration* const row = FindRegistration(registries);
  return row && row->Compose;
}

const SerializableCondition* SerializableCondition::GetConditionChildAtIndex(int index,
                                                                             const Registries& registries) const {
  // The index is this method's own copy, which FindDescendant counts down. The top condition, 0,
  // is not a descendant and gives null.
  return index > 0 ? FindDescendant(index, registries) : nullptr;
}

// The index is shared by reference across the recursion, so that each visited node uses up one
// number. For And(Not(A), B) and index 3, Not leaves 2, A leaves 1 and B reaches 0 and is
// returned.
const SerializableCondition* SerializableCondition::FindDescendant(int& index, const Registries& registries) const {
  for (const SerializableCondition& child : SubConditions) {
    if (--index == 0) return &child;
    if (!child.IsComposed(registries)) continue;
    if (const SerializableCondition* const found = child.FindDescendant(index, registries)) return found;
  }
  return nullptr;
}

void SerializableCondition::OnBeforeSerialize(const Registries& registries) {
  // Cleared only under the test that StoreChildren repeats. A condition that is not registered as
  // composed thus keeps its stored descendants instead of losing them on a save.
  if (IsComposed(registries)) SerializedSubconditions.clear();
  Element::OnBeforeSerialize(registries);
  StoreChildren(0, SerializedSubconditions, registries);
}

void SerializableCondition::StoreChildren(int reference, std::vector<SerializableConditionVO>& entries,
                                          const Registries& registries) {
  if (!IsComposed(registries)) return;
  for (SerializableCondition& child : SubConditions) {
    // A child without an Id is left out together with its subtree and takes no number, although
    // GetConditionChildAtIndex does count it.
    if (!child.HasCondition()) continue;
    // The qualified call bypasses the override, which would write a second flat list into the
    // child; the descendants belong in the list of the top condition.
    child.Element::OnBeforeSerialize(registries);
    // The place in the list, counted from 1, serves as the reference. And(Not(A), B) gives Not as
    // 1 under 0, A as 2 under 1 and B as 3 under 0.
    const int childReference = static_cast<int>(entries.size()) + 1;
    entries.push_back({childReference, reference, child.Id, child.Group, child.SerializedParameters});
    child.StoreChildren(childReference, entries, registries);
  }
}

void SerializableCondition::OnAfterDeserialize(const Registries& registries) {
  Element::OnAfterDeserialize(registries);
  RebuildChildren(0, SerializedSubconditions, registries);
}

void SerializableCondition::RebuildChildren(int reference, std::span<const SerializableConditionVO> entries,
                                            const Registries& registries) {
  if (!IsComposed(registries)) return;
  SubConditions.clear();
  for (std::size_t index = 0; index < entries.size(); ++index) {
    const SerializableConditionVO& entry = entries[index];
    // Picks the direct children only, in stored order; deeper entries are left to the recursion.
    if (entry.ParentReference != reference) continue;
    SerializableCondition& child = SubConditions.emplace_back();
    child.Id = entry.Id;
    child.Group = entry.Group;
    child.SerializedParameters = entry.SerializedParams;
    child.Element::OnAfterDeserialize(registries);
    // Descendants are stored after their parent, so the rest of the list is enough. As the span
    // shrinks at each level, the recursion ends whatever references the entries hold. It adds only
    // to the child's own SubConditions, which keeps the reference to child valid.
    child.RebuildChildren(entry.Reference, entries.subspan(index + 1), registries);
  }
}

const TaskRegistration* SerializableTask::FindRegistration(const Registries& registries) const {
  // A nested sequence has no row of its own, so it has no parameters, description or delegate.
  return IsTaskSequence() ? nullptr : registries.Tasks.Find(Id, Group);
}

bool SerializableTask::HasParameters(const Registries& registries) const {
  return IsValid(registries) && Element::HasParameters(registries);
}

bool SerializableTask::IsTaskDelegate(const Registries& registries) const {
  const TaskRegistration* const row = FindRegistration(registries);
  return row && row->Delegate;
}

bool SerializableTask::IsAsyncDelegate(const Registries& registries) const {
  // The first test also guarantees a row with a Delegate, which the second part dereferences.
  return IsTaskDelegate(registries) && FindRegistration(registries)->Delegate->IsAsync();
}

const std::string& SerializableTask::GetLabelId() const {
  return IsTaskSequence() ? IdSequence->id : Id;
}

bool SerializableTask::IsAbortTaskValid(const Registries& registries) const {
  return IsTaskSequence() || !HasTaskAbortDelegate() || registries.Tasks.Find(AbortTaskId, Group);
}

bool SerializableTask::IsValid(const Registries& registries) const {
  // A deleted predecessor keeps the task invalid until AfterTaskIndex is changed from
  // HAD_AN_AFTER_TASK. The link to an existing predecessor needs the whole list and is checked by
  // SerializableSequence::IsValid.
  return IsTaskIdValid(registries) && IsAbortTaskValid(registries) && Condition.IsConditionValid(registries) &&
         !HadAnAfterTask();
}

void SerializableTask::OnBeforeSerialize(const Registries& registries) {
  Element::OnBeforeSerialize(registries);
  Condition.OnBeforeSerialize(registries);
}

void SerializableTask::OnAfterDeserialize(const Registries& registries) {
  Element::OnAfterDeserialize(registries);
  Condition.OnAfterDeserialize(registries);
}

bool SerializableSequence::IsValid(const Registries& registries) const {
  // A sequence with an id but no tasks is valid, as all_of holds for an empty list.
  return !id.empty() && std::ranges::all_of(tasks, [&](const SerializableTask& task) {
    return task.IsValid(registries) && IsAfterTaskValid(task, registries);
  });
}

const SerializableTask* SerializableSequence::GetAfterTaskOf(const SerializableTask& task) const {
  // An index past the end gives null just as a negative one does. The pointer leads into tasks and
  // is lost when that list reallocates.
  return task.HasAfterTask() && task.AfterTaskIndex < std::ssize(tasks) ? &tasks[task.AfterTaskIndex] : nullptr;
}

std::string SerializableSequence::GetAfterTaskId(const SerializableTask& task) const {
  const SerializableTask* const after = GetAfterTaskOf(task);
  return after ? after->GetLabelId() : "";
}

bool SerializableSequence::IsAfterTaskValid(const SerializableTask& task, const Registries& registries) const {
  const SerializableTask* const after = GetAfterTaskOf(task);
  // Tells the two reasons for null apart: in a list of three tasks, -1 means no predecessor and is
  // valid, while 5 points at nothing and is not.
  return after ? after->IsTaskIdValid(registries) : !task.HasAfterTask();
}

}  // namespace vorlix
