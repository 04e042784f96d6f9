// Runs every request of every client: signs it, sends it, retries it, and calls back once.
#pragma once

#include "dorrix/core/DorrixClient.h"
#include "dorrix/core/DorrixResult.h"
#include "platform/runtime/Container.h"
#include "platform/runtime/Routine.h"

namespace vorlix {
class IHttpClient;
class IRandom;
}  // namespace vorlix

namespace vorlix::dorrix {

struct DorrixRequest {
  std::string Method = "GET";
  /// Path and query, escaped, relative to the endpoint and the stage.
  std::string Url;
  /// Empty for no body.
  std::string Content;
  /// Empty for "application/json".
  std::string ContentType;
  /// Empty unless the request acts as the player.
  std::string SessionToken;
  SigningMode Mode = SigningMode::App;
};

/// Requests in flight end with the runner, and call nothing back.
class DorrixRequestRunner : public IDisposable {
public:
  /// The backend's code for a request dated too far from its session's time.
  static constexpr int ClockSkew = 200040;

  /// Gives a new session's token in place of `stale`, or an empty one when it cannot.
  using SessionRenewal = std::function<void(const std::string& stale, Callback<std::string> renewed)>;

  DorrixRequestRunner(FrameLoop& loop, IHttpClient& http, IRandom& random);

  /// Calls back in a later frame, whatever the status. Without a secret for the request's mode it logs a
  /// `NotSupportedError` instead.
  void Run(const DorrixClient& client, DorrixRequest request, Callback<DorrixResponse> callback);

  /// A player's request that the backend refuses for its clock is sent once more, as a session that `renewal` opens:
  /// a change of zone or of summer time moves the device's dates away from the zone its session was opened in, and a
  /// new sign-in binds the new one. Until the handle is dropped.
  Subscription RenewSessionsWith(SessionRenewal renewal);

  void Dispose() override;

private:
  Routine Perform(DorrixClient client, DorrixRequest request, Callback<DorrixResponse> callback);

  FrameLoop& _loop;
  IHttpClient& _http;
  IRandom& _random;
  bool _disposed = false;
  std::shared_ptr<SessionRenewal> _renewal;
  RoutineHost _routines;
};

}  // namespace vorlix::dorrix
