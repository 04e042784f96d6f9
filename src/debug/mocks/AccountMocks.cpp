#include "debug/mocks/AccountMocks.h"

#include "ostrel/backend/DORRIXTools.h"
#include "ostrel/backend/DorrixUtil.h"
#include "ostrel/logging/OrlundLog.h"
#include "platform/runtime/Console.h"

namespace vorlix {

AuthenticationServiceMock::AuthenticationServiceMock(const dorrix::DorrixContext& backend, DORRIXTools& tools,
                                                     DorrixUtil& util)
    : _client(backend), _tools(tools), _util(util) {}

void AuthenticationServiceMock::NotThere() {
  throw std::logic_error("The authentication mock logs in as a guest, and does nothing else");
}

void AuthenticationServiceMock::LoginAsGuestAsync(IUserModel&, SessionCallback callback,
                                                  LoginErrorCallback errorCallback) {
  const dorrix::UserModel body{.credentials = {{{.type = "silent", .silentId = _util.GetDeviceId()}}}};
  const auto succeeded = [this, callback](const dorrix::DorrixResult<dorrix::AuthenticatedModel>& result) {
    const auto answer = result.Model.value_or({});
    Console::LogWarning("The backend authentication succeeded");
    if (answer._id.value_or("").empty() || answer.sessionToken.value_or("").empty()) {
      _session = {};
    } else {
      _session = NetworkSession({*answer._id}, *answer.sessionToken);
    }
    Call(callback, NetworkSession());
  };
  const auto failed = [errorCallback](const dorrix::DorrixBaseResult& result) {
    const dorrix::DorrixError error = result.DorrixError();
    OrlundLog::LogError(">>>>>Dorrix authenticate error: " + error.message.value_or(""));
    Call(errorCallback, error.code, error.message.value_or(""));
  };
  _client.postUsersAuthenticate(body, _tools.Judged(succeeded, failed));
}

}  // namespace vorlix
