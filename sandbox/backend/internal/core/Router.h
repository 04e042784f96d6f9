// Finds the operation that a request asks for, and lets it run only for a sender who may.
#pragma once

#include "sandbox/backend/BackendKeys.h"
#include "sandbox/backend/internal/Sessions.h"
#include "sandbox/backend/internal/core/Route.h"

namespace vorlix::sandbox::backend {

class Router {
public:
  Router(BackendKeys keys, const Sessions& sessions) : _keys(std::move(keys)), _sessions(sessions) {}

  /// Of two routes that fit a request, the one listed first gets it.
  void Serve(auto&... services) { (std::ranges::move(services.Routes(), std::back_inserter(_routes)), ...); }

  /// Lets the `Refusal` or `BadField` that ends a request pass.
  HttpResponse Dispatch(const HttpRequest& request) const;

private:
  void Authorize(ApiCall& call, Mode mode, std::string_view path) const;
  const std::string& SecretOf(Mode mode) const;

  BackendKeys _keys;
  const Sessions& _sessions;
  std::vector<Route> _routes;
};

}  // namespace vorlix::sandbox::backend
