// The player's progressions as last received.
#pragma once

#include <map>

#include "ostrel/progressions/Progression.h"
#include "platform/runtime/Event.h"

namespace vorlix {

class IProgressionsModel {
public:
  virtual ~IProgressionsModel() = default;

  // A separate flag, so an empty map can be told from one that was not loaded yet.
  virtual bool ProgressionsLoaded() const = 0;
  /// Null for an id that was not received.
  virtual const Progression* GetProgression(const std::string& id) const = 0;
  /// Only a contribution raises the events; loading is silent.
  virtual void SetProgression(const std::string& id, Progression progression, bool fromContribution,
                              const std::vector<RewardModel>& rewards) = 0;

  // Raised for a contribution whatever its action, and before either of the level events.
  Event<const std::string&> ProgressionUpdated;
  // Raised for the actions "up" and "done", with the rewards that were passed to `SetProgression`.
  Event<const std::string&, const std::vector<RewardModel>&> ProgressionLevelUp;
  Event<const std::string&> ProgressionLevelDown;
};

class ProgressionsModel final : public IProgressionsModel {
public:
  bool ProgressionsLoaded() const override { return _progressionsLoaded; }
  void SetProgressionsLoaded(bool loaded) { _progressionsLoaded = loaded; }
  const Progression* GetProgression(const std::string& id) const override;
  void SetProgression(const std::string& id, Progression progression, bool fromContribution,
                      const std::vector<RewardModel>& rewards) override;
  // Leaves the loaded flag as it is and raises nothing. Pointers from `GetProgression` dangle
  // afterwards.
  void Clear() { _progressions.clear(); }

private:
  // Map nodes do not move, so a pointer from `GetProgression` survives later insertions and shows
  // the new value when its id is set again.
  std::map<std::string, Progression> _progressions;
  bool _progressionsLoaded = false;
};

}  // namespace vorlix
