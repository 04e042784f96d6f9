// Takes every analytics event, and keeps the latest.
#pragma once

#include "sandbox/backend/internal/Sessions.h"
#include "sandbox/backend/internal/core/Route.h"

namespace vorlix::sandbox::backend {

class AnalyticsService {
public:
  static constexpr std::int64_t TailLength = 1000;

  AnalyticsService(Database& database, const Sessions& sessions);

  std::vector<Route> Routes();
  /// Oldest first.
  std::vector<Json> Tail() const;

private:
  Json Post(const ApiCall& call);

  Database& _database;
  const Sessions& _sessions;
};

}  // namespace vorlix::sandbox::backend
