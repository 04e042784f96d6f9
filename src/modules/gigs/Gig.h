// A gig (a mission), its reward and milestones, and the request to show one milestone that was just reached.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "dorrix/challenge/ChallengeModels.h"
#include "platform/runtime/Callback.h"
#include "platform/runtime/Clock.h"

namespace vorlix {

enum class GigType { DAILY, WEEKLY };

struct GigReward {
  /// The award's id, with which it is claimed.
  std::string Id;
  std::string Currency;
  std::int64_t Amount = 0;
  bool IsClaimed = false;
};

struct GigMilestone {
  std::string Name;
  std::int64_t Target = 0;

  bool operator==(const GigMilestone&) const = default;
};

class IGig {
public:
  virtual ~IGig() = default;

  virtual const std::string& Key() const = 0;
  /// -1 when the challenge carries none.
  virtual std::int64_t Priority() const = 0;
  virtual GigType Type() const = 0;
  /// 1-based position in the answer that brought it, counted across sets.
  virtual int Number() const = 0;
  virtual const std::string& Description() const = 0;
  virtual const GigReward& Reward() const = 0;
  virtual const std::string& Metric() const = 0;
  virtual std::int64_t Target() const = 0;
  virtual std::int64_t Progress() const = 0;
  virtual void SetProgress(std::int64_t progress) = 0;
  /// Ascending by target.
  virtual const std::vector<GigMilestone>& Milestones() const = 0;
  virtual UtcTime StartTime() const = 0;
  /// The server's time, running on from when it was received.
  virtual UtcTime CurrentTime() const = 0;
  virtual UtcTime EndTime() const = 0;

  bool IsFinished() const { return Progress() >= Target(); }
  virtual void Update(std::int64_t target, std::int64_t progress, std::string rewardId, bool rewardClaimed,
                      std::vector<GigMilestone> milestones) = 0;
};

using GigPtr = std::shared_ptr<IGig>;

class Gig final : public IGig {
public:
  struct Fields {
    std::string Key;
    std::int64_t Priority = -1;
    GigType Type = GigType::WEEKLY;
    UtcTime StartTime;
    UtcTime CurrentTime;
    UtcTime EndTime;
    int Number = 0;
    std::string Description;
    GigReward Reward;
    std::string Metric;
    std::int64_t Target = 0;
    std::vector<GigMilestone> Milestones;
    std::int64_t Progress = 0;
  };

  Gig(Fields fields, const IClock& clock);

  const std::string& Key() const override { return _fields.Key; }
  std::int64_t Priority() const override { return _fields.Priority; }
  GigType Type() const override { return _fields.Type; }
  int Number() const override { return _fields.Number; }
  const std::string& Description() const override { return _fields.Description; }
  const GigReward& Reward() const override { return _fields.Reward; }
  const std::string& Metric() const override { return _fields.Metric; }
  std::int64_t Target() const override { return _fields.Target; }
  std::int64_t Progress() const override { return _fields.Progress; }
  void SetProgress(std::int64_t progress) override { _fields.Progress = progress; }
  const std::vector<GigMilestone>& Milestones() const override { return _fields.Milestones; }
  UtcTime StartTime() const override { return _fields.StartTime; }
  UtcTime CurrentTime() const override;
  void SetCurrentTime(UtcTime serverNow);
  UtcTime EndTime() const override { return _fields.EndTime; }

  void Update(std::int64_t target, std::int64_t progress, std::string rewardId, bool rewardClaimed,
              std::vector<GigMilestone> milestones) override;

private:
  Fields _fields;
  const IClock& _clock;
  Seconds _localUpdateTime{};
};

/// Daily gigs first, and within a type the higher priority first.
bool SortsBefore(const IGig& gig, const IGig& other);

struct MilestoneToasterParams {
  /// 0 when there is no earlier milestone.
  std::int64_t PreviousMilestoneTarget = 0;
  GigPtr Gig;
  /// The biggest milestone just reached; none for a gig without milestones.
  std::optional<GigMilestone> Milestone;
  /// Set by whoever plays the toaster.
  Action OnFillComplete;
};

/// Maps the challenge service's answers onto gigs.
namespace GigsServiceHelper {

std::shared_ptr<Gig> GigFromModel(const dorrix::ChallengeV2MyChallengeModel& model, int number, UtcTime startTime,
                                  UtcTime currentTime, UtcTime endTime, const IClock& clock);
GigReward RewardFromModel(const dorrix::ChallengeV2MyChallengeModel& model);
bool IsRewardClaimed(const dorrix::Text& awardState);
/// Sorted by target.
std::vector<GigMilestone> MilestonesFromModels(const dorrix::List<dorrix::ChallengeV1MilestoneModel>& models);
/// Gigs without a status keep their values; statuses without a gig are ignored.
void RefreshGigsList(const std::vector<GigPtr>& gigs,
                     const dorrix::List<dorrix::ChallengeV1MyChallengeStatusModel>& updatedGigsInfo);
/// Negative once a set has ended; the longest span for no gigs.
std::chrono::milliseconds ClosestGigEnd(const std::vector<GigPtr>& gigs);

}  // namespace GigsServiceHelper
}  // namespace vorlix
