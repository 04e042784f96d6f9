#include "ostrel/orchestration/Conditions.h"

#include <algorithm>

#include "platform/runtime/TypeName.h"

namespace vorlix {
namespace {

std::string Join(const std::vector<ConditionPtr>& conditions, const std::string& word) {
  std::string text;
  for (const ConditionPtr& condition : conditions) text += (text.empty() ? "" : word) + condition->ToString();
  return "(" + text + ")";
}

}  // namespace

std::string ICondition::ToString() const {
  return TypeName(typeid(*this));
}

bool And::isMet() {
  return std::ranges::all_of(_conditions, &ICondition::isMet);
}

std::string And::ToString() const {
  return Join(_conditions, " AND ");
}

bool Or::isMet() {
  return std::ranges::any_of(_conditions, &ICondition::isMet);
}

std::string Or::ToString() const {
  return Join(_conditions, " OR ");
}

}  // namespace vorlix
