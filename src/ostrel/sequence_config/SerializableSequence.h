// A task sequence described as data: tasks and conditions by their registered names, with their values as text.
#pragma once

#include <span>

#include "ostrel/sequence_config/Registries.h"

namespace vorlix {

/// Its queries answer false, or with nothing, while it names nothing that is registered.
struct BaseSerializableSequenceElement {
  virtual ~BaseSerializableSequenceElement() = default;

  /// Empty for none.
  std::string Id;
  std::string Group;
  /// Not stored, but rebuilt from the texts.
  ParameterValues Parameters;
  std::vector<std::string> SerializedParameters;

  virtual const Registration* FindRegistration(const Registries& registries) const = 0;
  virtual bool HasParameters(const Registries& registries) const;
  std::vector<TaskParameter> GetParameters(const Registries& registries) const;
  bool HasParameterAtIndex(std::size_t index, ParameterType type) const;
  std::string GetDescription(const Registries& registries) const;
  bool IsObsolete(const Registries& registries) const;
  std::string GetObsoleteReason(const Registries& registries) const;

  /// Turns the values into texts, up to the first that is missing.
  virtual void OnBeforeSerialize(const Registries& registries);
  /// Turns the texts into one value for each declared parameter.
  virtual void OnAfterDeserialize(const Registries& registries);
};

/// One descendant of a composed condition. They are numbered depth first from 1; the top condition is 0.
struct SerializableConditionVO {
  int Reference = 0;
  int ParentReference = 0;
  std::string Id;
  std::string Group;
  std::vector<std::string> SerializedParams;
};

struct SerializableCondition final : BaseSerializableSequenceElement {
  /// Not stored, but rebuilt from the flat list.
  std::vector<SerializableCondition> SubConditions;
  std::vector<SerializableConditionVO> SerializedSubconditions;

  const ConditionRegistration* FindRegistration(const Registries& registries) const override;
  bool HasCondition() const { return !Id.empty(); }
  bool IsConditionValid(const Registries& registries) const { return !HasCondition() || FindRegistration(registries); }
  bool IsComposed(const Registries& registries) const;
  bool IsAnd(const Registries& registries) const { return Id == "And" && IsComposed(registries); }
  bool IsOr(const Registries& registries) const { return Id == "Or" && IsComposed(registries); }
  bool IsNot(const Registries& registries) const { return Id == "Not" && IsComposed(registries); }
  bool IsComposedAndOr(const Registries& registries) const { return IsAnd(registries) || IsOr(registries); }
  /// Counts the descendants depth first from 1; null beyond the last.
  const SerializableCondition* GetConditionChildAtIndex(int index, const Registries& registries) const;

  void OnBeforeSerialize(const Registries& registries) override;
  void OnAfterDeserialize(const Registries& registries) override;

private:
  const SerializableCondition* FindDescendant(int& index, const Registries& registries) const;
  void StoreChildren(int reference, std::vector<SerializableConditionVO>& entries, const Registries& registries);
  void RebuildChildren(int reference, std::span<const SerializableConditionVO> entries, const Registries& registries);
};

struct SerializableSequence;

struct SerializableTask final : BaseSerializableSequenceElement {
  static constexpr int HAD_AN_AFTER_TASK = -2;

  /// When it is set, the entry stands for that whole sequence and `Id` is not used.
  std::shared_ptr<const SerializableSequence> IdSequence;
  /// Its predecessor's place in the same list: -1 for none, `HAD_AN_AFTER_TASK` for one that was deleted.
  int AfterTaskIndex = -1;
  /// A delegate of the entry's own group; empty for none.
  std::string AbortTaskId;
  std::string DeletedAfterTaskName;
  SerializableCondition Condition;

  const TaskRegistration* FindRegistration(const Registries& registries) const override;
  bool HasParameters(const Registries& registries) const override;
  bool IsTaskSequence() const { return IdSequence != nullptr; }
  bool HasAfterTask() const { return AfterTaskIndex >= 0; }
  bool HadAnAfterTask() const { return AfterTaskIndex == HAD_AN_AFTER_TASK; }
  bool HasTaskAbortDelegate() const { return !AbortTaskId.empty(); }
  bool IsTaskDelegate(const Registries& registries) const;
  bool IsAsyncDelegate(const Registries& registries) const;
  const std::string& GetLabelId() const;

  bool IsTaskIdValid(const Registries& registries) const { return IsTaskSequence() || FindRegistration(registries); }
  bool IsAbortTaskValid(const Registries& registries) const;
  bool IsValid(const Registries& registries) const;

  /// Both take the entry's condition along.
  void OnBeforeSerialize(const Registries& registries) override;
  void OnAfterDeserialize(const Registries& registries) override;
};

struct SerializableSequence {
  std::string id;
  std::vector<SerializableTask> tasks;

  bool IsValid(const Registries& registries) const;
  /// Null, or empty, for a task without a predecessor in this list.
  const SerializableTask* GetAfterTaskOf(const SerializableTask& task) const;
  std::string GetAfterTaskId(const SerializableTask& task) const;
  bool IsAfterTaskValid(const SerializableTask& task, const Registries& registries) const;
};

}  // namespace vorlix
