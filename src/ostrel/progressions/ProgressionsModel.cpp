/*
 * Stores a progression under its id and, for a contribution, raises the events after the new value
 * is in place, so a handler that calls `GetProgression` already reads it.
 */
#include "ostrel/progressions/ProgressionsModel.h"

namespace vorlix {

const Progression* ProgressionsModel::GetProgression(const std::string& id) const {
  const auto found = _progressions.find(id);
  return found == _progressions.end() ? nullptr : &found->second;
}

void ProgressionsModel::SetProgression(const std::string& id, Progression progression, bool fromContribution,
                                       const std::vector<RewardModel>& rewards) {
  // Copied first, because the next line moves `progression` away.
  const std::string action = progression.Action;
  _progressions[id] = std::move(progression);
  if (!fromContribution) return;
  ProgressionUpdated.Raise(id);
  if (action == "up" || action == "done") ProgressionLevelUp.Raise(id, rewards);
  if (action == "down") ProgressionLevelDown.Raise(id);
}

}  // namespace vorlix
