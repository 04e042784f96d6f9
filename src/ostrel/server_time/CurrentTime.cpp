/*
 * Tells the time as an offset added to a running real-time count, so reading the clock needs no
 * request. A sync asks the endpoint, has the answer's signature checked and replaces the offset; a
 * failed sync leaves the old offset in force. Two flags, one for a sync under way and one for a
 * first sync begun, keep attempts from overlapping and let others wait for the outcome.
 */
#include "ostrel/server_time/CurrentTime.h"

#include <fmt/format.h>

#include "ostrel/server_time/Signature.h"

namespace vorlix {
namespace {

// Year 1 lies before 1970, so its distance is negative and the minus makes this positive: 719,162
// days, or 62,135,596,800 seconds.
constexpr std::chrono::microseconds YearOneToEpoch = -std::chrono::sys_days{1y / 1 / 1}.time_since_epoch();
constexpr int TicksPerMicrosecond = 10;

}  // namespace

CurrentTime::CurrentTime(const Settings& settings, FrameLoop& loop, RealTime& realTime, IHttpClient& http,
                         const IDevice& device)
    : _url("https://" + settings.GetString("currentTime.host") + "/facebook/rest/api/liveOps/currenttime"),
      _publicKey(settings.GetString("currentTime.publicKey")),
      _loop(loop),
      _realTime(realTime),
      _http(http),
      _device(device),
      _timeDiff(loop.Clock().UtcNow().time_since_epoch() - realTime.TimeNow()),
      _routines(loop) {}

UtcTime CurrentTime::Now() const {
  return UtcTime{std::chrono::round<std::chrono::microseconds>(_timeDiff + _realTime.TimeNow())};
}

std::int64_t CurrentTime::CurrentMillisecond() const {
  return ToUnixMilliseconds(Now() + YearOneToEpoch);
}

// Needs a `Sync` at some point, or the wait does not end. The flag for a first sync is set only
// after that sync's delay.
Routine CurrentTime::WaitForSync() const {
  co_await WaitUntil([this] { return _everStartedSync && !_syncInProgress; });
}

Routine CurrentTime::DoSync(Seconds delay) {
  // Tests and sets the flag in one step. A second call ends here, and its delay is dropped.
  if (std::exchange(_syncInProgress, true)) co_return;
  if (delay > 0s) co_await WaitForSeconds(delay);
  _isSynched = false;
  _everStartedSync = true;

  // The local time in ticks of 100 ns makes the address differ between requests, so that a cache
  // does not answer with an old time.
  const auto cacheBreaker = (_loop.Clock().LocalNow().time_since_epoch() + YearOneToEpoch) * TicksPerMicrosecond;
  HttpCall call(_http, {.Url = fmt::format("{}?{}", _url, cacheBreaker.count())});
  const Seconds deadline = _loop.GameTime() + TimeOut;
  while (!call.IsDone() && _loop.GameTime() <= deadline) co_await NextFrame();

  // `Response` is read only when the call is done; after a timeout the network alone decides.
  _isSynched = (call.IsDone() && TakeAnswer(call.Response())) || _device.IsNetworkReachable();
  _syncInProgress = false;
}

bool CurrentTime::TakeAnswer(const HttpResponse& response) {
  if (!response.Succeeded()) return false;
  const auto verified = Signature::LegacyVerify(response.Body, "signature", "time", _publicKey);
  if (!verified || !verified->Data.is_number()) return false;
  // An answer of 1,000,000 at real time 5 s gives 999,995; at real time 15 s `Now` then yields
  // 1,000,010.
  _timeDiff = Seconds(verified->Data.get<double>()) - _realTime.TimeNow();
  return true;
}

}  // namespace vorlix
