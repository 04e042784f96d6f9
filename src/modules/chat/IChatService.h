// Table chat, and the player's two choices about it: whether it is on, and who is muted.
#pragma once

#include <algorithm>
#include <vector>

#include "ostrel/feature_config/Feature.h"
#include "ostrel/logging/OrlundLog.h"

namespace vorlix {

namespace ChatCrashAnalyticsFlow {
inline constexpr CrashAnalyticsFlow Chatting{"CHATTING"};
}

class IChatService : public virtual IFeatureModel {
public:
  virtual bool IsEnabled() const = 0;
  virtual void SetEnabled(bool enabled) = 0;
  /// Whether the player has chat switched on, and the backend offers it.
  bool IsUsable() const { return IsEnabled() && IsActive(); }

  /// Backend user ids.
  virtual const std::vector<std::string>& MutedUsers() const = 0;
  bool IsMuted(const std::string& userId) const { return std::ranges::count(MutedUsers(), userId) > 0; }

  /// `complete` is called only for a message that has left.
  virtual void SendMessage(const std::string& message, Action complete = {}) = 0;
  virtual void MuteUser(const std::string& userId) = 0;
  virtual void UnmuteUser(const std::string& userId) = 0;
};

}  // namespace vorlix
