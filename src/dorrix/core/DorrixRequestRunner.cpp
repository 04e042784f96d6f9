/*
 * Sends requests as routines on the frame loop and hands the last response to the callback. Run
 * starts a Perform, which sends once and, if a player's request was refused for its date, asks the
 * registered renewal for a new session and sends again. Dispose sets the flag that Run checks and
 * then stops the routines, so a later request is logged and dropped.
 */
#include "dorrix/core/DorrixRequestRunner.h"

#include "dorrix/core/internal/DorrixWebRequest.h"
#include "platform/runtime/Console.h"
#include "platform/runtime/FrameLoop.h"

namespace vorlix::dorrix {
namespace {

bool IsClockRefusal(const DorrixResponse& response) {
  return response.ResponseCode == 401 &&
         DorrixBaseResult{.Response = response}.DorrixError().code == DorrixRequestRunner::ClockSkew;
}

}  // namespace

DorrixRequestRunner::DorrixRequestRunner(FrameLoop& loop, IHttpClient& http, IRandom& random)
    : _loop(loop), _http(http), _random(random), _routines(loop) {}

void DorrixRequestRunner::Run(const DorrixClient& client, DorrixRequest request, Callback<DorrixResponse> callback) {
  if (_disposed) return Console::Log(">>>>>Dorrix instance doesn't exist");
  _routines.Start(Perform(client, std::move(request), std::move(callback)));
}

void DorrixRequestRunner::Dispose() {
  _disposed = true;
  _routines.StopAll();
}

Subscription DorrixRequestRunner::RenewSessionsWith(SessionRenewal renewal) {
  auto kept = std::make_shared<SessionRenewal>(std::move(renewal));
  _renewal = kept;
  // The pointer's identity marks the registration: dropping an old handle after another renewal
  // took its place leaves the newer one alone.
  return Subscription([this, kept = std::weak_ptr(kept)] {
    if (_renewal == kept.lock()) _renewal.reset();
  });
}

// Client and request are taken by value because the routine outlives the call to Run.
Routine DorrixRequestRunner::Perform(DorrixClient client, DorrixRequest request, Callback<DorrixResponse> callback) {
  DorrixResponse response;
  for (bool renewed = false;;) {
    // Built anew in each pass, so that the second attempt is signed with the new token.
    DorrixWebRequest webRequest(client, request, _http, _loop.Clock(), _random);
    co_await webRequest.SendWebRequest();
    response = webRequest.TakeResponse();
    if (renewed || !_renewal || request.Mode != SigningMode::User || request.SessionToken.empty() ||
        !IsClockRefusal(response)) {
      break;
    }
    // Once only: a date that its new session refuses as well is the device's clock's fault, which the caller tells.
    renewed = true;
    Pending<std::string> session;
    (*_renewal)(request.SessionToken, session.Resolver());
    std::string token = co_await session;
    // Without a different token a second attempt would be refused again, so the callback gets the
    // first refusal.
    if (token.empty() || token == request.SessionToken) break;
    request.SessionToken = std::move(token);
  }
  Call(callback, std::move(response));
}

}  // namespace vorlix::dorrix
