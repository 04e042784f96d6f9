// The signals of the missions and their panel.
#pragma once

#include <memory>

namespace vorlix {

class IGig;

struct GigsConfiguredSignal {};
struct GigsPanelTriggeredSignal {};
struct GigsPanelOpenSignal {};
struct GigsPanelClosedSignal {};

struct GigMilestoneAchievedSignal {
  std::shared_ptr<const IGig> Gig;
};

struct GigCompletedSignal {
  std::shared_ptr<const IGig> Gig;
};

struct GigRewardCollectedSignal {
  std::shared_ptr<const IGig> Gig;
};

struct AllGigsCompletedSignal {};

}  // namespace vorlix
