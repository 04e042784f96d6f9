#include "sandbox/backend/internal/core/Router.h"

#include <fmt/format.h>

#include "platform/runtime/Text.h"
#include "sandbox/backend/internal/core/Signature.h"

namespace vorlix::sandbox::backend {
namespace {

/// The values of the pattern's placeholders, if the path fits it.
std::optional<std::map<std::string, std::string>> Match(std::string_view pattern,
                                                        const std::vector<std::string>& path) {
  const std::vector<std::string> expected = text::Split(pattern, '/');
  if (expected.size() != path.size()) return std::nullopt;
  std::map<std::string, std::string> values;
  for (std::size_t index = 0; index < path.size(); ++index) {
    const std::string& segment = expected[index];
    if (segment.starts_with('{') && !path[index].empty()) {
      values[segment.substr(1, segment.size() - 2)] = text::PercentDecode(path[index]);
    } else if (segment != path[index]) {
      return std::nullopt;
    }
  }
  return values;
}

}  // namespace

HttpResponse Router::Dispatch(const HttpRequest& request) const {
  const std::string_view fullPath = UrlParts::Of(request.Url).Path;
  const std::string stage = "/" + _keys.Stage;
  const std::string_view path = fullPath.starts_with(stage) ? fullPath.substr(stage.size()) : "";
  const std::vector<std::string> segments = text::Split(path, '/');

  for (const Route& route : _routes) {
    if (route.Method != request.Method) continue;
    if (auto values = Match(route.Pattern, segments)) {
      ApiCall call{.Request = request, .Path = std::move(*values)};
      Authorize(call, route.SignedBy, path);
      return JsonResponse(route.Success, route.Handler(call));
    }
  }
  throw Refusal(Status::NotFound, fmt::format("There is no operation {} {}", request.Method, fullPath));
}

void Router::Authorize(ApiCall& call, Mode mode, std::string_view path) const {
  // Whoever holds the master secret may act on every player, so only a sandbox of testers hears it.
  if (mode == Mode::Master && !_testersPrivileges) {
    throw Refusal(Status::Forbidden,
                  "This operation is signed with the master secret, which only a sandbox with testers' privileges "
                  "(--debug) accepts");
  }
  const auto signature = Signature::Parse(FindHeader(call.Request.Headers, "Authorization"));
  if (!signature || signature->AppId != _keys.AppId || !signature->Covers(call.Request, path, SecretOf(mode))) {
    throw Refusal(Status::Unauthorized, "The request is not signed correctly");
  }
  RequireFreshDate(*signature);
  if (mode != Mode::User) return;

  if (signature->SessionToken.empty()) {
    throw Refusal(Status::Unauthorized, ErrorCode::NoSessionToken, "The request has no session token");
  }
  call.SessionToken = signature->SessionToken;
  call.UserId = _sessions.RequireUser(call.SessionToken);
}

void Router::RequireFreshDate(const Signature& signature) const {
  // The date carries no zone. The sandbox listens on loopback only, so its clients share its zone.
  const auto signedAt = signature.SignedAt();
  if (!signedAt) throw Refusal(Status::Unauthorized, "The request's signed date cannot be read");
  const auto skew = std::chrono::abs(*signedAt - std::chrono::floor<std::chrono::seconds>(_clock.LocalNow()));
  if (skew > MaxClockSkew) {
    throw Refusal(Status::Unauthorized,
                  fmt::format("The request's signed date is {} minutes from the sandbox's clock, and the clock skew "
                              "may be at most {} minutes",
                              std::chrono::duration_cast<std::chrono::minutes>(skew).count(), MaxClockSkew.count()));
  }
}

const std::string& Router::SecretOf(Mode mode) const {
  if (mode == Mode::App) return _keys.AppSecret;
  return mode == Mode::User ? _keys.UserSecret : _keys.MasterSecret;
}

}  // namespace vorlix::sandbox::backend
