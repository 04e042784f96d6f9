// The player's gigs: fetched from the challenge service, advanced by every hand, and claimed when finished.
#pragma once

#include "modules/gigs/Gig.h"
#include "ostrel/feature_config/Feature.h"
#include "platform/runtime/Event.h"

namespace vorlix {

class IGigsService : public virtual IFeatureModel {
public:
  /// The list was replaced or cleared. A hand's contribution changes the gigs in place and raises nothing.
  Event<> GigsUpdated;
  /// One newly reached milestone to show.
  Event<const MilestoneToasterParams&> MilestoneReached;

  /// Sorted: daily gigs first. The same list object for the service's life, refilled in place.
  virtual const std::vector<GigPtr>& Gigs() const = 0;
  /// Asks the backend when forced or when there are no gigs; the callback always comes.
  virtual void RetrieveGigs(bool forceFetch, Action callback) = 0;
  /// Claims the first finished gig whose reward waits; with none, nothing is called back.
  virtual void ClaimNextReward(Callback<const GigPtr&> callback, Action errorCallback) = 0;
  virtual bool UnclaimedRewards() const = 0;
  /// True for an empty list.
  virtual bool AllGigsComplete() const = 0;
};

}  // namespace vorlix
