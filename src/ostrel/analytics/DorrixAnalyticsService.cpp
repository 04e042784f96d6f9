/*
 * Queues analytics events and posts them strictly one after another. ProcessAnalyticSignal
 * completes an event with what is true at that moment and starts SendNext if the queue is idle.
 * SendNext posts the front event and, on success, removes it and calls itself for the next one. A
 * failure leads through RetryDelayed back to the same event, while a refused session parks the
 * queue until OnLogin. Throughout a request, a retry delay or that wait, _sending stays true,
 * which keeps newly handed in events behind the front one.
 */
#include "ostrel/analytics/DorrixAnalyticsService.h"

#include "ostrel/authentication/IAuthenticationService.h"
#include "ostrel/backend/DORRIXTools.h"
#include "ostrel/device/IDeviceInfoService.h"
#include "ostrel/network_devices/INetworkDevicesService.h"
#include "ostrel/signals/LoginSignals.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/SignalBus.h"

namespace vorlix {

DorrixAnalyticsService::DorrixAnalyticsService(const dorrix::DorrixContext& backend, DORRIXTools& tools,
                                               IAuthenticationService& authentication, INetworkDevicesService& devices,
                                               IDeviceInfoService& deviceInfo, const IClock& clock, IRandom& random,
                                               FrameLoop& loop, SignalBus& bus)
    : _analyticsService(backend),
      _tools(tools),
      _userService(authentication),
      _devicesService(devices),
      _deviceInfo(deviceInfo),
      _clock(clock),
      _random(random),
      _loop(loop),
      _logins(bus.Subscribe<LoginSuccessSignal>([this](const auto&) { OnLogin(); })) {}

void DorrixAnalyticsService::ProcessAnalyticSignal(const AnalyticSignal& signal) {
  const NetworkSession& session = _userService.CurrentSession();
  // The uuid, time and token are fixed here and not when posting, so a retry repeats the same uuid
  // and timestamp, and an event from before a login stays without a token.
  _pending.push_back({
      .eventGroup = signal.EventGroup,
      .eventCode = signal.EventCode,
      .eventSubCode = signal.EventSubcode,
      .uuid = _random.Uuid(),
      .timestamp = dorrix::DateTime(_clock.UtcNow()),
      .sessionToken = session.IsValid() ? dorrix::Text(session.SessionToken()) : std::nullopt,
      .deviceId = _devicesService.DeviceId(),
      .appVersion = _deviceInfo.GetDeviceInfo().AppVersion,
      .eventAttributes = signal.Data,
  });
  // Registration by itself starts nothing: events queued before it leave when the next one is
  // handed in.
  if (!_sending && _devicesService.Registered()) SendNext();
}

void DorrixAnalyticsService::SendNext() {
  _sending = false;
  // Without this, RetryDelayed could find the old timer still held and arm no new one after
  // another failure.
  _delayedCall.Cancel();
  if (_pending.empty()) return;

  _sending = true;
  // The event stays in front until it succeeds, so a retry finds it there and OnLogin can still
  // change its token.
  _analyticsService.postAnalyticEventHandler(
      _pending.front(), _lifetime.Guard([this](const dorrix::DorrixBaseResult& result) {
        const int code = result.DorrixError().code;
        // The token is noted before ProcessResult acts on the error, so that the login which
        // follows finds it.
        if (code == DORRIXTools::NoSessionToken || code == DORRIXTools::InvalidSessionToken) OnSessionLost();
        _tools.ProcessResult(
            result,
            [this] {
              _pending.pop_front();
              SendNext();
            },
            [this] { RetryDelayed(); });
      }));
}

void DorrixAnalyticsService::RetryDelayed() {
  if (_delayedCall) return;
  _delayedCall = _loop.After(RetryDelay, [this] { SendNext(); });
}

void DorrixAnalyticsService::OnSessionLost() {
  // The automatic logout follows, in place of the failure branch: stay `_sending` until the player is back.
  _deadToken = _pending.front().sessionToken;
}

void DorrixAnalyticsService::OnLogin() {
  if (!_deadToken) return;
  const std::string token = _userService.CurrentSession().SessionToken();
  // Only events with the refused token change. With "dead" refused and "fresh" new, an event
  // queued without a token keeps none. The session must already be the new one when the login
  // signal fires.
  for (dorrix::AnalyticEventRequestModelV1& event : _pending) {
    if (event.sessionToken == *_deadToken) event.sessionToken = token;
  }
  _deadToken.reset();
  SendNext();
}

}  // namespace vorlix
