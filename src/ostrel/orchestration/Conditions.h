// The questions that guard a task or a transition, and the ways to combine them.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace vorlix {

class ICondition {
public:
  virtual ~ICondition() = default;

  virtual bool isMet() = 0;
  /// The name of its class, unless it is composed of others.
  virtual std::string ToString() const;
};

using ConditionPtr = std::shared_ptr<ICondition>;

/// Asks in order and stops at the first that is not met.
class And final : public ICondition {
public:
  explicit And(std::vector<ConditionPtr> conditions) : _conditions(std::move(conditions)) {}

  bool isMet() override;
  std::string ToString() const override;

private:
  std::vector<ConditionPtr> _conditions;
};

/// Asks in order and stops at the first that is met.
class Or final : public ICondition {
public:
  explicit Or(std::vector<ConditionPtr> conditions) : _conditions(std::move(conditions)) {}

  bool isMet() override;
  std::string ToString() const override;

private:
  std::vector<ConditionPtr> _conditions;
};

class Not final : public ICondition {
public:
  explicit Not(ConditionPtr condition) : _condition(std::move(condition)) {}

  bool isMet() override { return !_condition->isMet(); }
  std::string ToString() const override { return "(Not(" + _condition->ToString() + "))"; }

private:
  ConditionPtr _condition;
};

}  // namespace vorlix
