#include "dorrix/core/DorrixRequestRunner.h"

#include "dorrix/core/internal/DorrixWebRequest.h"
#include "platform/runtime/Console.h"
#include "platform/runtime/FrameLoop.h"

namespace vorlix::dorrix {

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

Routine DorrixRequestRunner::Perform(DorrixClient client, DorrixRequest request, Callback<DorrixResponse> callback) {
  DorrixWebRequest webRequest(client, request, _http, _loop.Clock(), _random);
  co_await webRequest.SendWebRequest();
  Call(callback, webRequest.TakeResponse());
}

}  // namespace vorlix::dorrix
