// Posts analytics events to the backend one at a time, in the order in which they were handed in.
#pragma once

#include <deque>

#include "dorrix/analytics/DorrixAnalyticsClient.h"
#include "ostrel/analytics/AnalyticSignal.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/runtime/Random.h"

namespace vorlix {

class DORRIXTools;
class IAuthenticationService;
class IClock;
class IDeviceInfoService;
class INetworkDevicesService;
class SignalBus;

/// A failed event is tried again every `RetryDelay` before any later one is sent, and none is dropped. Nothing leaves
/// before the device is registered. When the backend says that the session of the event in front is gone, the sender
/// waits for the next login and gives every queued event of that session the new token.
class DorrixAnalyticsService final : public IAnalyticsService {
public:
  static constexpr Seconds RetryDelay = 5s;

  DorrixAnalyticsService(const dorrix::DorrixContext& backend, DORRIXTools& tools,
                         IAuthenticationService& authentication, INetworkDevicesService& devices,
                         IDeviceInfoService& deviceInfo, const IClock& clock, IRandom& random, FrameLoop& loop,
                         SignalBus& bus);

  void ProcessAnalyticSignal(const AnalyticSignal& signal) override;

  std::size_t PendingCount() const { return _pending.size(); }

private:
  void SendNext();
  void RetryDelayed();
  void OnSessionLost();
  void OnLogin();

  dorrix::DorrixAnalyticsClient _analyticsService;
  DORRIXTools& _tools;
  IAuthenticationService& _userService;
  INetworkDevicesService& _devicesService;
  IDeviceInfoService& _deviceInfo;
  const IClock& _clock;
  IRandom& _random;
  FrameLoop& _loop;
  std::deque<dorrix::AnalyticEventRequestModelV1> _pending;
  bool _sending = false;
  /// The token that the backend refused, while the sender waits for a login.
  std::optional<dorrix::Text> _deadToken;
  Subscription _delayedCall;
  Subscription _logins;
  Lifetime _lifetime;
};

}  // namespace vorlix
