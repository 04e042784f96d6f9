// The devices that the game has run on, and who has played on each.
#pragma once

#include "sandbox/backend/internal/core/Database.h"
#include "sandbox/backend/internal/core/Route.h"

namespace vorlix::sandbox::backend {

class DevicesService {
public:
  explicit DevicesService(Database& database);

  std::vector<Route> Routes();

private:
  Json Register(const ApiCall& call);
  Json Link(const ApiCall& call);

  Database& _database;
};

}  // namespace vorlix::sandbox::backend
