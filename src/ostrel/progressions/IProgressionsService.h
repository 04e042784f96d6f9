// Loads and advances the player's progressions; each answer replaces the model's content.
#pragma once

#include <string>

#include "platform/runtime/Callback.h"

namespace vorlix {

/// Every callback may be absent.
class IProgressionsService {
public:
  virtual ~IProgressionsService() = default;

  virtual void LoadProgressions(Action onComplete = {}, Action onError = {}) = 0;
  virtual void ContributeProgression(const std::string& id, int amount, Action onComplete = {},
                                     Action onError = {}) = 0;
  /// For the debug tools.
  virtual void OverwriteProgression(const std::string& id, int level, int amount, bool check, bool unlockRewards,
                                    Action onComplete = {}, Action onError = {}) = 0;
};

}  // namespace vorlix
