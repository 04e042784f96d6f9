// Offers that add a bonus to the packs of some categories. Each first runs when a player joins, and then recurs.
#pragma once

#include "platform/runtime/Clock.h"
#include "sandbox/backend/internal/Profiles.h"
#include "sandbox/backend/internal/core/Period.h"
#include "sandbox/backend/internal/core/Route.h"

namespace vorlix::sandbox::backend {

struct Promotion {
  std::string Id;
  std::string Name;
  std::string Description;
  std::vector<std::string> Categories;
  std::int64_t BonusPercent = 0;
  std::chrono::hours Length{};
  std::chrono::hours Cycle{};
  /// Addresses, by the place that shows the picture.
  std::map<std::string, std::string> Pictures;
};

class PromotionsService {
public:
  PromotionsService(const Field& seed, const Profiles& profiles, const IClock& clock);

  std::vector<Route> Routes() const;
  /// The first promotion of the category that is running for the user; null when there is none.
  const Promotion* RunningFor(const std::string& userId, const std::string& category) const;

private:
  Json Current(const ApiCall& call) const;
  Json ById(const ApiCall& call) const;

  /// The run that is under way, or else the last one.
  Period LatestRun(const Promotion& promotion, const std::string& userId) const;
  bool IsRunning(const Promotion& promotion, const std::string& userId) const;
  Json Describe(const Promotion& promotion, const std::string& userId) const;

  std::vector<Promotion> _promotions;
  const Profiles& _profiles;
  const IClock& _clock;
};

}  // namespace vorlix::sandbox::backend
