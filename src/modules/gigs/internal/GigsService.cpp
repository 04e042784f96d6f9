/*
 * Keeps the list of gigs in step with the backend and announces what the player reaches. A fetch
 * rebuilds the list; a finished hand sends an event whose answer updates the same gigs in place.
 * Both then re-arm the timer for the next fetch and compare progress with the milestone keys
 * already recorded. Newly reached milestones fire signals at once, but their toasters wait for
 * ShowMilestones(). Set ids and milestone keys are stored in preferences, so the comparison can
 * carry over to the next run. _newGigs decides whether a reached milestone is announced or merely
 * recorded.
 */
#include "modules/gigs/internal/GigsService.h"

#include <nlohmann/json.hpp>

#include "modules/gigs/GigsDebug.h"
#include "modules/poker/PokerModel.h"
#include "modules/signals/GigSignals.h"
#include "ostrel/logging/OrlundLog.h"
#include "platform/runtime/Text.h"

namespace vorlix {
namespace {

struct GigsFetchException : std::runtime_error {
  using runtime_error::runtime_error;
};
struct GigsContributeException : std::runtime_error {
  using runtime_error::runtime_error;
};
struct RewardClaimException : std::runtime_error {
  using runtime_error::runtime_error;
};

// Never fails on bad data: a missing key, broken JSON or a value that is not an array gives an
// empty list, and entries that are not strings are skipped.
std::vector<std::string> LoadList(const Preferences& preferences, const char* key) {
  const Json stored = Json::parse(preferences.GetString(key, "[]"), nullptr, /*allow_exceptions=*/false);
  std::vector<std::string> values;
  if (!stored.is_array()) return values;
  for (const Json& value : stored) {
    if (value.is_string()) values.push_back(value.get<std::string>());
  }
  return values;
}

// Gives JSON text such as ["a","b"], used both for storage and as part of the key in
// CheckAllComplete().
std::string Compact(const std::vector<std::string>& values) {
  return Json(values).dump();
}

bool Contains(const std::vector<std::string>& values, const std::string& value) {
  return std::ranges::find(values, value) != values.end();
}

bool IsBlank(const std::string& text) {
  // Empty text counts as blank, since all_of holds for an empty range. The unsigned char matters:
  // isspace is undefined for negative values other than EOF.
  return std::ranges::all_of(text, [](unsigned char c) { return std::isspace(c); });
}

// The win flag travels as the text "True" or "False", the chips as a number. A hand without a name
// is sent as "None".
dorrix::ChallengeV1EventModel HandEvent(bool won, const std::string& handName, std::int64_t chipsWon) {
  dorrix::ChallengeV1EventModel event;
  event["appId"] = std::string("vlx");
  event["win"] = std::string(won ? "True" : "False");
  event["hand"] = IsBlank(handName) ? std::string("None") : handName;
  event["chipsWon"] = chipsWon;
  return event;
}

void LogFailure(const char* method, const char* subject, const std::string& response) {
  OrlundLog::LogError("GigsService::{0} - {1} failed. Check response - {2}", method, subject, response);
}

}  // namespace

GigsService::GigsService(std::string featureConfigKey, SignalBus& signalBus, IUserService& users,
                         PokerModel& pokerModel, const dorrix::DorrixContext& backend, DORRIXTools& tools,
                         IAuthenticationService& authentication, Preferences& preferences, FrameLoop& loop,
                         IAppPausedProxy& appEvents)
    : Feature(std::move(featureConfigKey), "Gigs"),
      _signalBus(signalBus),
      _pokerModel(pokerModel),
      _tools(tools),
      _authentication(authentication),
      _preferences(preferences),
      _loop(loop),
      _client(backend) {
  // Restored before any fetch, so that ProcessGigs() can tell a known set from a new one and
  // CheckMilestone() keeps quiet about milestones recorded in an earlier run.
  _gigSetsIds = LoadList(_preferences, LastGigSetsKeys);
  _reachedMilestonesKeys = LoadList(_preferences, ReachedMilestonesKey);
  _subscriptions += users.LogoutFinished.Subscribe([this] {
    _gigs.clear();
    // Otherwise the timer would fetch gigs after the player has logged out.
    _intervalHandler.Cancel();
  });
  _subscriptions += appEvents.AppMovedToForeground.Subscribe([this] { OnFocus(true); });
  _subscriptions += appEvents.AppMovedToBackground.Subscribe([this] { OnFocus(false); });
  _subscriptions += _pokerModel.HandEnded.Subscribe([this] { OnHandEnded(); });
}

// Tournament hands do not count towards gigs, and a retrieval during a tournament clears the list.
bool GigsService::IsActive() const {
  return Feature::IsActive() && !_pokerModel.IsTournament;
}

void GigsService::RetrieveGigs(bool forceFetch, Action callback) {
  if (!IsActive()) return Clear(callback);
  if (!forceFetch && !_gigs.empty()) return Call(callback);

  OrlundLog::LeaveBreadcrumbTrail();
  _client.myCurrentChallengeV2(Token(), _tools.Judged(
                                            [this, callback](const auto& result) {
                                              // The list is complete, sorted and checked for
                                              // milestones before anyone is told of it.
                                              ProcessGigs(*result.Model);
                                              GigsUpdated.Raise();
                                              _signalBus.Fire(GigsConfiguredSignal{});
                                              Call(callback);
                                            },
                                            [this, callback](const auto& result) {
                                              LogFailure("RetrieveGigs", "Gigs fetch", result.getResponseJson());
                                              OrlundLog::LogHandledException(GigsFetchException(
                                                  "Gigs fetch failed. Check response - " + result.getResponseJson()));
                                              // A failed fetch leaves no old gigs behind, and
                                              // still calls back, so a waiting task can go on.
                                              Clear(callback);
                                            }));
}

void GigsService::ProcessGigs(const dorrix::ChallengeV2MyCurrentChallengeModel& sets) {
  _gigs.clear();
  OrlundLog::LogDebug("GigsService::RetrieveGigs - Gigs fetched successfully.");
  // Must come before the ids are cleared below. With "a" stored, an answer with sets "a" and "b"
  // counts as new, while "a" alone does not.
  _newGigs =
      std::ranges::any_of(sets, [this](const auto& set) { return !Contains(_gigSetsIds, set._id.value_or("")); });
  _gigSetsIds.clear();
  for (const auto& set : sets) {
    AddGigSetId(set._id.value_or(""));
    // Numbering runs on across sets: after a first set of three gigs, the second starts at 4.
    // Sorting does not disturb this, as only the size of the list is used.
    int number = static_cast<int>(_gigs.size()) + 1;
    for (const auto& challenge : set.challenges) {
      _gigs.push_back(GigsServiceHelper::GigFromModel(challenge, number++, set.start.Utc(), set.current.Utc(),
                                                      set.end.Utc(), _loop.Clock()));
    }
    std::ranges::stable_sort(_gigs, [](const GigPtr& a, const GigPtr& b) { return SortsBefore(*a, *b); });
  }
  SetIntervalHandler();
  RecordReachedMilestones();
}

void GigsService::AddGigSetId(const std::string& id) {
  if (Contains(_gigSetsIds, id)) return;
  _gigSetsIds.push_back(id);
  StoreList(LastGigSetsKeys, _gigSetsIds);
}

void GigsService::StoreList(const char* key, const std::vector<std::string>& values) {
  _preferences.SetString(key, Compact(values));
  _preferences.Save();
}

// Runs after each fetch and each answered contribution. With a new set the old keys are dropped
// first, so all that is already reached gets recorded again, without milestone signals.
void GigsService::RecordReachedMilestones() {
  OrlundLog::LeaveBreadcrumbTrail();
  if (_newGigs) _reachedMilestonesKeys.clear();
  _gigsWithNewlyReachedMilestones.clear();
  for (const GigPtr& gig : _gigs) {
    // A milestone that sits at the gig's own target already stands for completion. Only without
    // one is the target checked under its own name, so finishing is not recorded twice.
    bool milestoneAtTarget = false;
    for (const GigMilestone& milestone : gig->Milestones()) {
      CheckMilestone(gig, milestone.Target, milestone.Name);
      milestoneAtTarget |= milestone.Target == gig->Target();
    }
    if (!milestoneAtTarget) CheckMilestone(gig, gig->Target(), GigCompleteMilestoneName);
  }
  CheckAllComplete();
  StoreList(ReachedMilestonesKey, _reachedMilestonesKeys);
}

// With key "k", progress 50 and milestones "m1" at 10 and "m2" at 100, only "k:m1" is recorded.
// Reaching a target exactly counts as reached.
void GigsService::CheckMilestone(const GigPtr& gig, std::int64_t target, const std::string& name) {
  if (gig->Progress() < target) return;
  const std::string key = gig->Key() + ":" + name;
  if (Contains(_reachedMilestonesKeys, key)) return;
  // Recorded before the test of _newGigs, so that a later contribution does not announce it as
  // fresh.
  _reachedMilestonesKeys.push_back(key);
  // What a set that is new to this device already holds was reached elsewhere, or long ago.
  if (_newGigs) return;
  _signalBus.Fire(GigMilestoneAchievedSignal{gig});
  if (gig->IsFinished()) _signalBus.Fire(GigCompletedSignal{gig});
  // A gig that passes several milestones at once is queued once, for a single toaster.
  if (std::ranges::find(_gigsWithNewlyReachedMilestones, gig) == _gigsWithNewlyReachedMilestones.end())
    _gigsWithNewlyReachedMilestones.push_back(gig);
}

void GigsService::CheckAllComplete() {
  // The set ids are part of the key, so finishing another combination of sets counts as a new
  // completion.
  const std::string key = Compact(_gigSetsIds) + ":" + AllDailyGigsKey + ":" + GigCompleteMilestoneName;
  if (Contains(_reachedMilestonesKeys, key) || !AllGigsComplete()) return;
  _reachedMilestonesKeys.push_back(key);
  _signalBus.Fire(AllGigsCompletedSignal{});
}

void GigsService::ShowMilestones() {
  if (_gigsWithNewlyReachedMilestones.empty()) return;
  // The queue is emptied before anything is raised, so a handler that leads back here finds
  // nothing to show twice.
  const std::vector<GigPtr> gigs = std::exchange(_gigsWithNewlyReachedMilestones, {});
  for (const GigPtr& gig : gigs) {
    const std::vector<GigMilestone>& milestones = gig->Milestones();
    MilestoneToasterParams params{.Gig = gig};
    if (!milestones.empty()) {
      // Milestones are in ascending order: the biggest reached one, and the one before it.
      const GigMilestone* biggest = &milestones.front();
      const GigMilestone* previous = &milestones.front();
      for (const GigMilestone& milestone : milestones) {
        // With targets 10, 50 and 100 and progress 60, this picks 50, and the next loop leaves 10
        // as the previous one. With progress 120 they are 100 and 50.
        if (milestone.Target > biggest->Target && milestone.Target <= gig->Progress()) biggest = &milestone;
      }
      for (const GigMilestone& milestone : milestones) {
        if (milestone.Target > previous->Target && milestone.Target < biggest->Target) previous = &milestone;
      }
      // Both still point at the first milestone when nothing beyond it is reached, so the toaster
      // starts from 0.
      params.PreviousMilestoneTarget = previous != biggest ? previous->Target : 0;
      params.Milestone = *biggest;
    }
    if (MilestoneReached.HasSubscribers()) MilestoneReached.Raise(params);
  }
}

void GigsService::OnHandEnded() {
  if (!IsActive()) return;
  // A fetch only queues its milestones; they are shown here, at the end of the next hand. This
  // comes before the early return below, which would otherwise hold them back once all gigs are
  // finished.
  ShowMilestones();
  OrlundLog::LeaveBreadcrumbTrail();
  const GameStatePtr& state = _pokerModel.State();
  // An empty list counts as complete, so without gigs no event is sent.
  if (AllGigsComplete() || !state || !state->dealt_into_round) return;
  const std::int64_t winnings = state->total_winnings;
  // Only a positive total is a win: 300 is sent as won with 300 chips, while 0 and -200 are both
  // sent as lost with 0.
  Contribute(HandEvent(winnings > 0, state->hand_name, std::max<std::int64_t>(winnings, 0)),
             [this] { ShowMilestones(); });
}

void GigsService::DebugContribute(bool playerWon, const std::string& handName, std::int64_t winnings) {
  if (!IsActive()) return;
  // A lost hand reports no chips, whatever winnings were passed in.
  Contribute(HandEvent(playerWon, handName, playerWon ? winnings : 0), [this] { ShowMilestones(); });
}

bool DebugContributeGig(IGigsService& gigs, bool playerWon, const std::string& handName, std::int64_t winnings) {
  auto* const service = dynamic_cast<GigsService*>(&gigs);
  if (!service) return false;
  service->DebugContribute(playerWon, handName, winnings);
  return true;
}

void GigsService::Contribute(dorrix::ChallengeV1EventModel event, Action callback) {
  // Progress made by this event is the player's own doing here, so the milestones it reaches must
  // be announced.
  _newGigs = false;
  OrlundLog::LeaveBreadcrumbTrail();
  _client.contributeEventV2(event, Token(),
                            _tools.Judged(
                                [this, callback](const auto& result) {
                                  OrlundLog::LogDebug("GigsService::Contribute - Gig event contributed successfully.");
                                  for (const auto& item : *result.Model) {
                                    AddGigSetId(item._id.value_or(""));
                                    // Changes the existing gigs, so pointers held elsewhere stay
                                    // current. It must precede RecordReachedMilestones(), which
                                    // reads the new progress.
                                    GigsServiceHelper::RefreshGigsList(_gigs, item.challenges);
                                  }
                                  SetIntervalHandler();
                                  RecordReachedMilestones();
                                  Call(callback);
                                },
                                [callback](const auto& result) {
                                  LogFailure("Contribute", "Gig contribute event", result.getResponseJson());
                                  OrlundLog::LogHandledException(GigsContributeException(
                                      "Gig contribution failed. Check response - " + result.getResponseJson()));
                                  // Failure calls back too, so the callback means that the attempt
                                  // is over, not that it worked.
                                  Call(callback);
                                }));
}

// Cancelling first keeps at most one timer running. An overdue gig, say at -5000 ms, is raised to
// a delay of 0; an empty list needs no timer, and its closest end would be the longest span.
void GigsService::SetIntervalHandler() {
  _intervalHandler.Cancel();
  if (_gigs.empty()) return;
  const auto due = std::max(GigsServiceHelper::ClosestGigEnd(_gigs), std::chrono::milliseconds{0});
  _intervalHandler = _loop.After(due, [this] { RetrieveGigs(true, {}); });
}

// No timer runs in the background. On return, a gig that ended meanwhile causes a fetch at once;
// otherwise the timer is set anew from the time that remains. Without a valid session or gigs,
// nothing is started.
void GigsService::OnFocus(bool hasFocus) {
  _intervalHandler.Cancel();
  if (!hasFocus || !_authentication.HasValidSession() || _gigs.empty()) return;
  if (GigsServiceHelper::ClosestGigEnd(_gigs) < std::chrono::milliseconds{0}) return RetrieveGigs(true, {});
  SetIntervalHandler();
}

void GigsService::Clear(const Action& callback) {
  _newGigs = false;
  _preferences.DeleteKey(ReachedMilestonesKey);
  _preferences.Save();
  _gigs.clear();
  _intervalHandler.Cancel();
  // Raised once the list is empty, so that subscribers redraw without the old gigs.
  GigsUpdated.Raise();
  Call(callback);
}

bool GigsService::UnclaimedRewards() const {
  return std::ranges::any_of(_gigs, [](const GigPtr& gig) { return gig->IsFinished() && !gig->Reward().IsClaimed; });
}

bool GigsService::AllGigsComplete() const {
  return std::ranges::all_of(_gigs, [](const GigPtr& gig) { return gig->IsFinished(); });
}

void GigsService::ClaimNextReward(Callback<const GigPtr&> callback, Action errorCallback) {
  OrlundLog::LeaveBreadcrumbTrail();
  // The same test as in UnclaimedRewards(), so a true answer there means that a claim is sent
  // here. The list's order puts daily rewards before weekly ones.
  const auto next =
      std::ranges::find_if(_gigs, [](const GigPtr& gig) { return gig->IsFinished() && !gig->Reward().IsClaimed; });
  if (next != _gigs.end()) ClaimReward((*next)->Reward(), std::move(callback), std::move(errorCallback));
}

// The reward must belong to a gig in the list, as the search result is dereferenced directly.
void GigsService::ClaimReward(const GigReward& reward, Callback<const GigPtr&> callback, Action errorCallback) {
  OrlundLog::LeaveBreadcrumbTrail();
  // The gig is held here: the list may be refilled while the claim is under way.
  const GigPtr claimed = *std::ranges::find_if(_gigs, [&](const GigPtr& gig) { return gig->Reward().Id == reward.Id; });
  _client.claimAward(
      {.id = reward.Id}, Token(),
      _tools.Judged(
          [this, claimed, id = reward.Id, callback](const auto&) {
            OrlundLog::LogDebug("GigsService::ClaimReward - Reward claimed successfully.");
            // Searched again, since a refill may have put a new object in the gig's place; that
            // one is then marked as claimed. If the reward is no longer listed, the callback still
            // gets the gig held from the start.
            const auto match = std::ranges::find_if(_gigs, [&](const GigPtr& gig) { return gig->Reward().Id == id; });
            if (match != _gigs.end()) {
              // The old id and milestones are copied into the parameters of Update() before it
              // overwrites them.
              const GigReward& old = (*match)->Reward();
              (*match)->Update((*match)->Target(), (*match)->Progress(), old.Id, true, (*match)->Milestones());
            }
            Call(callback, claimed);
          },
          [errorCallback](const auto& result) {
            LogFailure("ClaimReward", "Reward claim", result.getResponseJson());
            OrlundLog::LogHandledException(
                RewardClaimException("Reward claim failed. Check response - " + result.getResponseJson()));
            Call(errorCallback);
          }));
}

}  // namespace vorlix
