// The client side of the gigs: see `IGigsService`.
#pragma once

#include <set>

#include "dorrix/challenge/DorrixChallengeClient.h"
#include "modules/gigs/IGigsService.h"
#include "modules/poker/PokerModel.h"
#include "ostrel/authentication/IAuthenticationService.h"
#include "ostrel/authentication/IUserService.h"
#include "ostrel/backend/DORRIXTools.h"
#include "ostrel/utils/AppEventsProxy.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/runtime/SignalBus.h"
#include "platform/storage/Preferences.h"

namespace vorlix {

// Keeps the player's gigs in step with the challenge service. A fetch replaces the list, sorted,
// and records the milestones a new set has already passed without announcing them. An ended hand
// is then reported to the backend, whose answer updates the progress and announces what was newly
// reached. Set ids and reached milestones are also stored in the preferences as JSON lists.
class GigsService final : public Feature, public IGigsService {
public:
  static constexpr char LastGigSetsKeys[] = "LastGigsSetsKey";
  static constexpr char ReachedMilestonesKey[] = "ReachedMilestonesKey";
  static constexpr char AllDailyGigsKey[] = "allDailyGigs";
  static constexpr char GigCompleteMilestoneName[] = "100%";

  GigsService(std::string featureConfigKey, SignalBus& signalBus, IUserService& users, PokerModel& pokerModel,
              const dorrix::DorrixContext& backend, DORRIXTools& tools, IAuthenticationService& authentication,
              Preferences& preferences, FrameLoop& loop, IAppPausedProxy& appEvents);

  /// Off also while the player is in a tournament.
  bool IsActive() const override;

  // Gives the list itself, not a copy. A later fetch changes it and a failed one empties it, so a
  // caller that needs a gig for longer should keep its `GigPtr`.
  const std::vector<GigPtr>& Gigs() const override { return _gigs; }
  void RetrieveGigs(bool forceFetch, Action callback) override;
  void ClaimNextReward(Callback<const GigPtr&> callback, Action errorCallback) override;
  bool UnclaimedRewards() const override;
  bool AllGigsComplete() const override;

  /// Reports a made-up hand, whether or not the player is dealt in and the gigs are complete.
  void DebugContribute(bool playerWon, const std::string& handName, std::int64_t winnings);

private:
  void ProcessGigs(const dorrix::ChallengeV2MyCurrentChallengeModel& sets);
  void AddGigSetId(const std::string& id);
  void RecordReachedMilestones();
  void CheckMilestone(const GigPtr& gig, std::int64_t target, const std::string& name);
  void CheckAllComplete();
  void ShowMilestones();
  void OnHandEnded();
  void Contribute(dorrix::ChallengeV1EventModel event, Action callback);
  void SetIntervalHandler();
  void OnFocus(bool hasFocus);
  void Clear(const Action& callback);
  void ClaimReward(const GigReward& reward, Callback<const GigPtr&> callback, Action errorCallback);
  void StoreList(const char* key, const std::vector<std::string>& values);
  // Read from the session at each call, so that a request made after a new login carries that
  // login's token.
  std::string Token() const { return _authentication.CurrentSession().SessionToken(); }

  std::vector<GigPtr> _gigs;
  bool _newGigs = false;
  std::vector<std::string> _gigSetsIds;
  // One entry for each milestone, such as "play:5" for the gig with the key "play".
  std::vector<std::string> _reachedMilestonesKeys;
  std::vector<GigPtr> _gigsWithNewlyReachedMilestones;
  Subscription _intervalHandler;

  // Held by reference, like the services below, so they must outlive this object.
  SignalBus& _signalBus;
  PokerModel& _pokerModel;
  DORRIXTools& _tools;
  IAuthenticationService& _authentication;
  Preferences& _preferences;
  FrameLoop& _loop;
  dorrix::DorrixChallengeClient _client;
  Subscriptions _subscriptions;
};

}  // namespace vorlix
