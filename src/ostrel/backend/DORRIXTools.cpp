#include "ostrel/backend/DORRIXTools.h"

namespace vorlix {

bool DORRIXTools::IsSuccess(const dorrix::DorrixBaseResult& result) {
  const int status = result.ResponseStatusCode();
  return (status == 200 || status == 201 || status == 204) && !result.IsUnreadable;
}

void DORRIXTools::Fail(const dorrix::DorrixBaseResult& result, Action onFailure, bool allowAutoLogout) {
  const int code = result.DorrixError().code;
  ClockJudged.Raise(code == ClockSkew);
  const bool isSessionGone = allowAutoLogout && (code == InvalidSessionToken || code == NoSessionToken);
  Action outcome = isSessionGone ? Action([this] { AutoLogout.Raise(); }) : std::move(onFailure);
  if (result.ResponseStatusCode() == 0) {
    BadNetworkConnection.Raise(std::move(outcome));
  } else {
    outcome();
  }
}

}  // namespace vorlix
