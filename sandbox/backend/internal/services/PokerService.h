// The tables on offer, and the statistics that a client reports itself.
#pragma once

#include "sandbox/backend/internal/Profiles.h"
#include "sandbox/backend/internal/core/Route.h"
#include "sandbox/match/IAccounts.h"

namespace vorlix::sandbox::backend {

class PokerService {
public:
  PokerService(const Field& seed, Profiles& profiles);

  std::vector<Route> Routes();
  const std::vector<RingConfig>& RingConfigs() const { return _ring; }
  const std::vector<SitAndGoConfig>& SitAndGoConfigs() const { return _sitAndGo; }

private:
  Json UpdateStats(const ApiCall& call);

  std::vector<RingConfig> _ring;
  std::vector<SitAndGoConfig> _sitAndGo;
  Profiles& _profiles;
};

}  // namespace vorlix::sandbox::backend
