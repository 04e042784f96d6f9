// Finds the operation that a request asks for, and lets it run only for a sender who may.
#pragma once

#include "sandbox/backend/BackendKeys.h"
#include "sandbox/backend/internal/Sessions.h"
#include "sandbox/backend/internal/core/Route.h"
#include "sandbox/backend/internal/core/Signature.h"

namespace vorlix::sandbox::backend {

class Router {
public:
  /// How far a signed date may lie from its session's time, either way, before the request counts as a replay.
  static constexpr std::chrono::minutes MaxClockSkew{15};
  /// Zones lie a whole number of these from UTC, and between these two.
  using ZoneStep = std::chrono::duration<std::int64_t, std::ratio<15 * 60>>;
  static constexpr std::chrono::minutes EarliestZone{-12 * 60};
  static constexpr std::chrono::minutes LatestZone{14 * 60};

  /// Without testers' privileges the routes that the master secret signs are refused to everyone.
  Router(BackendKeys keys, bool testersPrivileges, Sessions& sessions, const IClock& clock)
      : _keys(std::move(keys)), _testersPrivileges(testersPrivileges), _sessions(sessions), _clock(clock) {}

  /// Of two routes that fit a request, the one listed first gets it.
  void Serve(auto&... services) { (std::ranges::move(services.Routes(), std::back_inserter(_routes)), ...); }

  /// Lets the `Refusal` or `BadField` that ends a request pass.
  HttpResponse Dispatch(const HttpRequest& request) const;

private:
  void Authorize(ApiCall& call, Mode mode, std::string_view path) const;
  /// Refuses a session's request dated further than `MaxClockSkew` from the session's time, which could be an old one
  /// sent again. `apart` is how far its date lies from UTC.
  void RequireFreshDate(const ApiCall& call, std::chrono::seconds apart) const;
  const std::string& SecretOf(Mode mode) const;

  BackendKeys _keys;
  bool _testersPrivileges;
  Sessions& _sessions;
  const IClock& _clock;
  std::vector<Route> _routes;
};

}  // namespace vorlix::sandbox::backend
