// Marketing messages: the player's identity for the messaging service, and the named events that show its messages.
#pragma once

#include <map>
#include <string>

#include "platform/runtime/Event.h"

namespace vorlix {

enum class TriggerExecutionLocation { Any, OnlyFromDashboard, OnlyFromGame };
enum class TriggerEventExecution { Always, TriggerXTimes, SkipXTimes };

namespace InAppTriggerEvents {
inline constexpr char DashboardFirstTime1[] = "dashboard.primary.ready.1";
inline constexpr char DashboardFirstTime2[] = "dashboard.primary.ready.2";
inline constexpr char DashboardFirstTime3[] = "dashboard.primary.ready.3";
inline constexpr char DashboardReturn1[] = "dashboard.secondary.ready.1";
inline constexpr char DashboardReturn2[] = "dashboard.secondary.ready.2";
inline constexpr char DashboardReturn3[] = "dashboard.secondary.ready.3";
}  // namespace InAppTriggerEvents

class IMessagingService {
public:
  using EventPayload = std::map<std::string, std::string>;

  virtual ~IMessagingService() = default;

  /// Whether opened notifications run at once, rather than waiting for the dashboard.
  virtual bool InitialPushProcessFinished() const = 0;
  virtual void Setup(const std::string& userId) = 0;
  virtual void InvalidateSession() = 0;
  /// Raises `InAppEventCompleted` once the event is done with: at once, or when its message has closed.
  virtual void TriggerInappEvent(const std::string& eventName, const EventPayload& payload, bool immediate = false,
                                 TriggerExecutionLocation location = TriggerExecutionLocation::Any,
                                 TriggerEventExecution execution = TriggerEventExecution::Always,
                                 int executionValue = 0) = 0;

  Event<> SetupCompleted;
  Event<> InAppEventCompleted;
  Event<> SessionInvalidated;
};

}  // namespace vorlix
