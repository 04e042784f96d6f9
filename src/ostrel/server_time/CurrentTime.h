// A clock that the player cannot set: a signed answer of the time endpoint, plus the real time since.
#pragma once

#include "ostrel/update_manager/RealTime.h"
#include "platform/device/IDevice.h"
#include "platform/net/Http.h"
#include "platform/runtime/Container.h"
#include "platform/storage/Settings.h"

namespace vorlix {

/// Reads the settings "currentTime.host" and "currentTime.publicKey". It synchronises once when it starts, and gives
/// the device's time until an answer has been accepted.
class CurrentTime final : public IInitializable {
public:
  /// In game time.
  static constexpr Seconds TimeOut = 15s;

  CurrentTime(const Settings& settings, FrameLoop& loop, RealTime& realTime, IHttpClient& http, const IDevice& device);

  void Initialize() override { Sync(); }

  UtcTime Now() const;
  /// Both count from the first day of the year 1.
  std::int64_t CurrentSecond() const { return CurrentMillisecond() / 1000; }
  std::int64_t CurrentMillisecond() const;

  /// Also true after a failed attempt, as long as the device has a network: the estimate then has to do.
  bool IsSynched() const { return _isSynched; }
  /// One attempt, unless one is under way.
  void Sync(Seconds delay = {}) { _routines.Start(DoSync(delay)); }
  Routine WaitForSync() const;

  const std::string& Url() const { return _url; }

private:
  Routine DoSync(Seconds delay);
  bool TakeAnswer(const HttpResponse& response);

  std::string _url;
  std::string _publicKey;
  FrameLoop& _loop;
  RealTime& _realTime;
  IHttpClient& _http;
  const IDevice& _device;

  /// From 1970 to the moment when real time was 0.
  Seconds _timeDiff;
  bool _syncInProgress = false;
  bool _isSynched = false;
  bool _everStartedSync = false;
  RoutineHost _routines;
};

}  // namespace vorlix
