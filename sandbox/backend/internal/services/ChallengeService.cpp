/*
 * Counts reported hands towards the missions of each set and pays an award once its target is
 * reached. Contribute adds every hand to all missions of all sets, creating rows on first use, and
 * answers with the same view as Mine. Rows are keyed by an award id that contains the start date
 * of the period, so a new period begins at zero without any reset of old rows. Claim works from
 * the stored row alone, not from the current sets.
 */
#include "sandbox/backend/internal/services/ChallengeService.h"

#include <fmt/format.h>

namespace vorlix::sandbox::backend {
namespace {

constexpr std::array<std::string_view, 3> Metrics{"handsPlayed", "handsWon", "chipsWon"};

/// What one reported hand adds to a metric.
std::int64_t Measure(std::string_view metric, const Field& hand) {
  if (metric == "chipsWon") return hand["chipsWon"].Int();
  // The comparison yields 1 for a won hand and 0 for a lost one. The client sends the result as
  // text, not as a JSON boolean.
  if (metric == "handsWon") return hand["win"].OneOf(std::array<std::string_view, 2>{"True", "False"}) == "True";
  // Metrics limits what a mission can name, so "handsPlayed" is what remains here, and every hand
  // counts as one.
  return 1;
}

// Target starts at 0 and moves to each milestone in turn, and the next must be at least one
// higher. Milestones of 10, 25 and 50 therefore end with a Target of 50, and the target is always
// the last milestone.
Mission ReadMission(const Field& field) {
  Mission mission{.Key = field["key"].Text(),
                  .Description = field["description"].Text(),
                  .Metric = field["metric"].OneOf(Metrics),
                  .Award = Funds::Read(field["award"])};
  for (const Field& milestone : field["milestones"].Items(1)) {
    mission.Target = milestone.Int(mission.Target + 1);
    mission.Milestones.push_back(mission.Target);
  }
  return mission;
}

Json DescribeMilestones(const Mission& mission) {
  Json milestones = Json::array();
  for (const std::int64_t target : mission.Milestones) {
    // Names are whole percentages of the target, rounded down: with a target of 50, milestones 10
    // and 25 become "20%" and "50%". ReadMission ensures a target of at least 1, so the division
    // is defined.
    milestones.push_back({{"name", fmt::format("{}%", target * 100 / mission.Target)}, {"target", target}});
  }
  return milestones;
}

}  // namespace

ChallengeService::ChallengeService(const Field& seed, Database& database, Wallets& wallets, const IClock& clock)
    : _sets{{"daily", Period::DayOf}, {"weekly", Period::WeekOf}},
      _database(database),
      _wallets(wallets),
      _clock(clock) {
  // The name of a set is also its key in the seed, and the first part of its award ids.
  for (MissionSet& set : _sets) set.Missions = seed[set.Name].UniqueBy("key").Each(ReadMission);
  // A row holds its target and award, so that what was earned just before a set ended can still be claimed.
  _database.Define(R"(CREATE TABLE IF NOT EXISTS missions (
                        user_id TEXT NOT NULL REFERENCES users ON DELETE CASCADE,
                        award_id TEXT NOT NULL,
                        progress INTEGER NOT NULL,
                        target INTEGER NOT NULL,
                        award_type TEXT NOT NULL,
                        award_amount INTEGER NOT NULL,
                        claimed INTEGER NOT NULL,
                        PRIMARY KEY (user_id, award_id)))");
}

std::vector<Route> ChallengeService::Routes() {
  return {
      {"GET", "/challenge/v2/challenge/my", Mode::User, NoBody, std::bind_front(&ChallengeService::Mine, this)},
      {"POST", "/challenge/v2/contribute", Mode::User, 4_KiB, std::bind_front(&ChallengeService::Contribute, this)},
      {"GET", "/challenge/v1/awards/claim/{id}", Mode::User, NoBody, std::bind_front(&ChallengeService::Claim, this)},
  };
}

Json ChallengeService::Mine(const ApiCall& call) const {
  Json sets = Json::array();
  for (const MissionSet& set : _sets) sets.push_back(Describe(call.UserId, set));
  return sets;
}

Json ChallengeService::Contribute(const ApiCall& call) {
  const Field hand = call.Body();
  for (const MissionSet& set : _sets) {
    for (const Mission& mission : set.Missions) {
      // The first hand inserts the row, and later ones add to it, both capped at the target: 48
      // plus 5 with a target of 50 is stored as 50. A conflict leaves the claimed mark and the
      // award as they were, so further hands cannot reopen a claimed award.
      _database.Run(R"(INSERT INTO missions VALUES (?1, ?2, min(?3, ?4), ?4, ?5, ?6, 0)
                       ON CONFLICT DO UPDATE SET progress = min(progress + ?3, ?4), target = ?4)",
                    {call.UserId, AwardId(set, mission), Measure(mission.Metric, hand), mission.Target,
                     mission.Award.Type, mission.Award.Amount});
    }
  }
  return Mine(call);
}

Json ChallengeService::Claim(const ApiCall& call) {
  const std::string& id = call.Path.at("id");
  // An unknown id, another user's award and an unfinished mission all find no row, and get the
  // same refusal.
  const auto earned = _database.First(
      "SELECT award_type, award_amount, claimed FROM missions WHERE user_id = ? AND award_id = ? AND progress >= "
      "target",
      {call.UserId, id});
  if (!earned) throw Refusal(Status::NotFound, "No such award has been earned");
  // Claiming again gets the same empty answer but no second credit, so a client may repeat the
  // request.
  if (!earned->Int(2)) {
    _database.Run("UPDATE missions SET claimed = 1 WHERE user_id = ? AND award_id = ?", {call.UserId, id});
    _wallets.Credit(call.UserId, {earned->Text(0), earned->Int(1)});
  }
  return Json::object();
}

std::string ChallengeService::CurrentId(const MissionSet& set) const {
  const std::string start = IsoDate(set.PeriodOf(_clock.UtcNow()).Start);
  // Keeps the date before the 'T' of the period's start, not today's date, so a weekly id stays
  // the same throughout its week.
  return set.Name + "-" + start.substr(0, start.find('T'));
}

std::string ChallengeService::AwardId(const MissionSet& set, const Mission& mission) const {
  return CurrentId(set) + "-" + mission.Key;
}

Json ChallengeService::Describe(const std::string& userId, const MissionSet& set) const {
  Json missions = Json::array();
  // Counts down in seed order: of three missions, the first gets priority 3 and the last gets 1.
  for (std::size_t priority = set.Missions.size(); const Mission& mission : set.Missions) {
    missions.push_back(Describe(userId, set, mission));
    missions.back()["priority"] = priority--;
  }
  const UtcTime now = _clock.UtcNow();
  const Period period = set.PeriodOf(now);
  return {{"_id", CurrentId(set)},
          {"uid", userId},
          {"type", set.Name},
          {"current", IsoDate(now)},
          {"start", IsoDate(period.Start)},
          {"end", IsoDate(period.End)},
          {"challenges", missions}};
}

Json ChallengeService::Describe(const std::string& userId, const MissionSet& set, const Mission& mission) const {
  const std::string awardId = AwardId(set, mission);
  // There is no row until the first hand of the period is reported, and the mission then shows as
  // 0 and "pending". An award that is earned but unclaimed is "pending" too.
  const auto row =
      _database.First("SELECT progress, claimed FROM missions WHERE user_id = ? AND award_id = ?", {userId, awardId});
  return {{"period", set.Name},
          {"key", mission.Key},
          {"description", mission.Description},
          {"award", mission.Award.ToJson()},
          {"metricKey", mission.Metric},
          {"targetValue", mission.Target},
          {"accumulate", row ? row->Int(0) : 0},
          {"awardId", awardId},
          {"awardState", row && row->Int(1) ? "claimed" : "pending"},
          {"milestones", DescribeMilestones(mission)}};
}

}  // namespace vorlix::sandbox::backend
