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

/// As in "15 minutes and 1 second": the skew is never rounded down to the bound that it passes.
std::string SpellDuration(std::chrono::seconds duration) {
  using namespace std::chrono;
  const auto count = [](std::int64_t number, std::string_view unit) {
    return fmt::format("{} {}{}", number, unit, number == 1 ? "" : "s");
  };
  duration = abs(duration);
  std::vector<std::string> parts;
  if (const auto whole = duration_cast<hours>(duration); whole.count() > 0)
    parts.push_back(count(whole.count(), "hour"));
  if (const auto whole = duration_cast<minutes>(duration % hours(1)); whole.count() > 0) {
    parts.push_back(count(whole.count(), "minute"));
  }
  if (const auto whole = duration % minutes(1); whole.count() > 0 || parts.empty()) {
    parts.push_back(count(whole.count(), "second"));
  }
  std::string spelt = parts.front();
  for (std::size_t index = 1; index < parts.size(); ++index) {
    spelt += (index + 1 == parts.size() ? " and " : ", ") + parts[index];
  }
  return spelt;
}

/// As in "+05:30".
std::string SpellOffset(std::chrono::seconds offset) {
  const auto minutes = std::chrono::duration_cast<std::chrono::minutes>(std::chrono::abs(offset)).count();
  return fmt::format("{}{:02}:{:02}", offset < std::chrono::seconds(0) ? '-' : '+', minutes / 60, minutes % 60);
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
      // Before the signature, which covers the body: a body that no row needs costs only its length.
      if (request.Body.size() > route.MaxBody) {
        throw Refusal(Status::ContentTooLarge,
                      fmt::format("The body holds {} bytes, and this operation takes at most {}", request.Body.size(),
                                  route.MaxBody));
      }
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
  const auto signedAt = signature->SignedAt();
  if (!signedAt) throw Refusal(Status::Unauthorized, "The request's signed date cannot be read");
  // The date is the sender's local time, without its zone; both are taken to the second, as the date is written.
  const auto apart = std::chrono::floor<std::chrono::seconds>(signedAt->time_since_epoch()) -
                     std::chrono::floor<std::chrono::seconds>(_clock.UtcNow().time_since_epoch());
  call.ClockOffset = std::chrono::round<ZoneStep>(apart);
  if (call.ClockOffset < EarliestZone || call.ClockOffset > LatestZone) {
    throw Refusal(
        Status::Unauthorized, ErrorCode::ClockSkew,
        fmt::format("The request's signed date is {} {} UTC, further than any time zone, and the clock "
                    "skew may be at most {}",
                    SpellDuration(apart), apart < apart.zero() ? "behind" : "ahead of", SpellDuration(MaxClockSkew)));
  }
  if (mode != Mode::User) return;

  if (signature->SessionToken.empty()) {
    throw Refusal(Status::Unauthorized, ErrorCode::NoSessionToken, "The request has no session token");
  }
  call.SessionToken = signature->SessionToken;
  call.UserId = _sessions.RequireUser(call.SessionToken);
  RequireFreshDate(call, apart);
}

void Router::RequireFreshDate(const ApiCall& call, std::chrono::seconds apart) const {
  // A session keeps the zone that its sign-in was dated in, so that a date more than the skew before the session's
  // time is refused as a replay, whatever zones the sandbox and the device keep.
  const auto bound = _sessions.ClockOffsetOf(call.SessionToken);
  if (!bound) return _sessions.BindClockOffset(call.SessionToken, call.ClockOffset);
  const auto skew = std::chrono::abs(apart - *bound);
  if (skew > MaxClockSkew) {
    throw Refusal(Status::Unauthorized, ErrorCode::ClockSkew,
                  fmt::format("The request's signed date is {} from the time of its session, which is dated in UTC{}, "
                              "and the clock skew may be at most {}",
                              SpellDuration(skew), SpellOffset(*bound), SpellDuration(MaxClockSkew)));
  }
}

const std::string& Router::SecretOf(Mode mode) const {
  if (mode == Mode::App) return _keys.AppSecret;
  return mode == Mode::User ? _keys.UserSecret : _keys.MasterSecret;
}

}  // namespace vorlix::sandbox::backend
