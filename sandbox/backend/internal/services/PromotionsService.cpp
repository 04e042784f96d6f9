/*
 * Serves offers that recur on a schedule of each player's own. No run is stored: LatestRun
 * computes it from the time the player joined, the promotion's cycle and the clock, and both the
 * check for a running offer and the dates in an answer come from there. The promotions are read
 * once from the seed, and their order there decides which one RunningFor picks.
 */
#include "sandbox/backend/internal/services/PromotionsService.h"

namespace vorlix::sandbox::backend {
namespace {

constexpr std::int64_t MaxHours = 24 * 366;

Promotion ReadPromotion(const Field& field) {
  Promotion promotion{.Id = field["id"].Text(),
                      .Name = field["name"].Text(),
                      .Description = field["description"].Text(),
                      .Categories = field["categories"].Each(&Field::Text),
                      .BonusPercent = field["bonusPercent"].Int(1, 900),
                      .Length = std::chrono::hours{field["lastsHours"].Int(1, MaxHours)}};
  // A cycle is at least as long as the run, so one run ends before or just as the next begins. It
  // is also never zero, which LatestRun needs for its division.
  promotion.Cycle = std::chrono::hours{field["everyHours"].Int(promotion.Length.count(), MaxHours)};
  for (const auto& [place, address] : field["pictures"].Members()) promotion.Pictures[place] = address.Text();
  return promotion;
}

}  // namespace

PromotionsService::PromotionsService(const Field& seed, const Profiles& profiles, const IClock& clock)
    : _promotions(seed.UniqueBy("id").Each(ReadPromotion)), _profiles(profiles), _clock(clock) {}

std::vector<Route> PromotionsService::Routes() const {
  return {
      {"GET", "/promotions/v1/promotions/current", Mode::User, NoBody,
       std::bind_front(&PromotionsService::Current, this)},
      {"GET", "/promotions/v1/promotions/{id}", Mode::User, NoBody, std::bind_front(&PromotionsService::ById, this)},
  };
}

const Promotion* PromotionsService::RunningFor(const std::string& userId, const std::string& category) const {
  for (const Promotion& promotion : _promotions) {
    // The pointer leads into the service's own list, which does not change after construction, so
    // it holds for as long as the service lives.
    if (std::ranges::count(promotion.Categories, category) > 0 && IsRunning(promotion, userId)) return &promotion;
  }
  return nullptr;
}

Json PromotionsService::Current(const ApiCall& call) const {
  Json running = Json::array();
  for (const Promotion& promotion : _promotions) {
    if (IsRunning(promotion, call.UserId)) running.push_back(Describe(promotion, call.UserId));
  }
  return running;
}

Json PromotionsService::ById(const ApiCall& call) const {
  // A promotion between two runs is described as well, with the dates of its last run.
  return Describe(Require(_promotions, &Promotion::Id, call.Path.at("id"), "promotion"), call.UserId);
}

Period PromotionsService::LatestRun(const Promotion& promotion, const std::string& userId) const {
  const UtcTime joined = _profiles.Created(userId);
  // The division drops the unfinished cycle. For a player who joined 50 hours ago and a cycle of
  // 24 hours it gives 2, so the run began 48 hours after joining; with a length of 6 hours it
  // lasts until hour 54.
  const UtcTime start = joined + (_clock.UtcNow() - joined) / promotion.Cycle * promotion.Cycle;
  return {start, start + promotion.Length};
}

bool PromotionsService::IsRunning(const Promotion& promotion, const std::string& userId) const {
  return LatestRun(promotion, userId).Contains(_clock.UtcNow());
}

Json PromotionsService::Describe(const Promotion& promotion, const std::string& userId) const {
  const Period run = LatestRun(promotion, userId);
  return {{"_id", promotion.Id},
          {"name", promotion.Name},
          {"description", promotion.Description},
          {"enabled", true},
          {"priority", 1},
          {"from", IsoDate(run.Start)},
          {"to", IsoDate(run.End)},
          {"action", {{"type", "BONUS"}, {"value", promotion.BonusPercent}, {"field", "balanceAmount"}}},
          {"images", promotion.Pictures}};
}

}  // namespace vorlix::sandbox::backend
