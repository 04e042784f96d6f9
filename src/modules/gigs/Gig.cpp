/*
 * Holds the data of one gig and maps the challenge service's models onto it. A gig is built from a
 * full challenge model and later updated in place from status models matched by key, so whoever
 * shares the pointer sees the new figures. Its time is the last server time plus what the local
 * clock has measured since, and the countdown to the nearest end rests on that.
 */
#include "modules/gigs/Gig.h"

#include <algorithm>

namespace vorlix {

Gig::Gig(Fields fields, const IClock& clock) : _fields(std::move(fields)), _clock(clock) {
  SetCurrentTime(_fields.CurrentTime);
}

// A server time of 12:00:00 stored when the clock read 100 s gives 12:00:30 once the clock reads
// 130 s.
UtcTime Gig::CurrentTime() const {
  return _fields.CurrentTime +
         std::chrono::duration_cast<std::chrono::microseconds>(_clock.RealTime() - _localUpdateTime);
}

// Both values change together, because CurrentTime() measures from this pair.
void Gig::SetCurrentTime(UtcTime serverNow) {
  _fields.CurrentTime = serverNow;
  _localUpdateTime = _clock.RealTime();
}

void Gig::Update(std::int64_t target, std::int64_t progress, std::string rewardId, bool rewardClaimed,
                 std::vector<GigMilestone> milestones) {
  _fields.Target = target;
  _fields.Progress = progress;
  // The new reward is built in full before it is assigned, so currency and amount, which the
  // parameters do not bring, can still be read from the old one.
  _fields.Reward = {.Id = std::move(rewardId),
                    .Currency = _fields.Reward.Currency,
                    .Amount = _fields.Reward.Amount,
                    .IsClaimed = rewardClaimed};
  _fields.Milestones = std::move(milestones);
}

// Equal type and priority give false both ways, so a stable sort keeps such gigs in their order of
// arrival. A missing priority is -1 and sorts behind 0.
bool SortsBefore(const IGig& gig, const IGig& other) {
  if (gig.Type() != other.Type()) return gig.Type() == GigType::DAILY;
  return gig.Priority() > other.Priority();
}

namespace GigsServiceHelper {

// Any period other than "daily" makes a weekly gig, a missing one included.
std::shared_ptr<Gig> GigFromModel(const dorrix::ChallengeV2MyChallengeModel& model, int number, UtcTime startTime,
                                  UtcTime currentTime, UtcTime endTime, const IClock& clock) {
  return std::make_shared<Gig>(Gig::Fields{.Key = model.key.value_or(""),
                                           .Priority = model.priority ? *model.priority : -1,
                                           .Type = model.period == "daily" ? GigType::DAILY : GigType::WEEKLY,
                                           .StartTime = startTime,
                                           .CurrentTime = currentTime,
                                           .EndTime = endTime,
                                           .Number = number,
                                           .Description = model.description.value_or(""),
                                           .Reward = RewardFromModel(model),
                                           .Metric = model.metricKey.value_or(""),
                                           .Target = model.targetValue,
                                           .Milestones = MilestonesFromModels(model.milestones),
                                           .Progress = model.accumulate},
                               clock);
}

GigReward RewardFromModel(const dorrix::ChallengeV2MyChallengeModel& model) {
  return {.Id = model.awardId.value_or(""),
          .Currency = model.award ? model.award->type.value_or("") : "",
          .Amount = model.award ? model.award->amount : 0,
          .IsClaimed = IsRewardClaimed(model.awardState)};
}

bool IsRewardClaimed(const dorrix::Text& awardState) {
  return awardState == "claimed";
}

std::vector<GigMilestone> MilestonesFromModels(const dorrix::List<dorrix::ChallengeV1MilestoneModel>& models) {
  std::vector<GigMilestone> milestones;
  for (const auto& model : models) milestones.push_back({.Name = model.name.value_or(""), .Target = model.target});
  // Ascending order puts the lowest target in front, where GigsService::ShowMilestones() starts
  // its search.
  std::ranges::stable_sort(milestones, {}, &GigMilestone::Target);
  return milestones;
}

// If a key occurs twice among the statuses, the later one wins.
void RefreshGigsList(const std::vector<GigPtr>& gigs,
                     const dorrix::List<dorrix::ChallengeV1MyChallengeStatusModel>& updatedGigsInfo) {
  for (const GigPtr& gig : gigs) {
    for (const auto& status : updatedGigsInfo) {
      if (status.key != gig->Key()) continue;
      gig->Update(status.targetValue, status.accumulate, status.awardId.value_or(""),
                  IsRewardClaimed(status.awardState), MilestonesFromModels(status.milestones));
    }
  }
}

// Gigs ending in 90 s and 30 s give 30000 ms; one that ended 5 s ago gives -5000.
std::chrono::milliseconds ClosestGigEnd(const std::vector<GigPtr>& gigs) {
  auto closest = std::chrono::milliseconds::max();
  for (const GigPtr& gig : gigs) {
    closest =
        std::min(closest, std::chrono::duration_cast<std::chrono::milliseconds>(gig->EndTime() - gig->CurrentTime()));
  }
  return closest;
}

}  // namespace GigsServiceHelper
}  // namespace vorlix
