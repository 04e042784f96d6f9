/*
 * Queries the ranks, sends scores and keeps the time of the current period. A successful query
 * stores the server's current and end times with the local clock's reading, and CurrentTime and
 * the timer work from these. OnTimerFinished is raised when the timer ends, or on return to the
 * foreground after the end time. Hands reach the backend by themselves through the poker model's
 * HandEnded event, while Contribute sends a single score; both go through Send. Queries and hand
 * scores stop when the feature is off.
 */
#include "modules/leaderboard/internal/LeaderboardService.h"

#include "ostrel/backend/JsonBridge.h"
#include "ostrel/logging/OrlundLog.h"

namespace vorlix {
namespace {

struct LeaderboardFetchException : std::runtime_error {
  using runtime_error::runtime_error;
};
struct LeaderboardContributionException : std::runtime_error {
  using runtime_error::runtime_error;
};

}  // namespace

std::string ItemOf(LeaderboardType type) {
  switch (type) {
    case LeaderboardType::Hands: return "hands";
    case LeaderboardType::Pot: return "pot";
    case LeaderboardType::Chips: return "chips";
  }
  // Reached only by a value outside the enum, which the switch does not stop.
  return "hands";
}

LeaderboardService::LeaderboardService(std::string featureConfigKey, std::string leaderboardPath,
                                       const dorrix::DorrixContext& backend, DORRIXTools& tools,
                                       IAuthenticationService& authentication, IUserService& users,
                                       PokerModel& pokerModel, FrameLoop& loop, IAppPausedProxy& appEvents)
    : Feature(std::move(featureConfigKey), "Leaderboards"),
      _leaderBoardPath(std::move(leaderboardPath)),
      _tools(tools),
      _authentication(authentication),
      _pokerModel(pokerModel),
      _loop(loop),
      _client(backend) {
  // Without this, the timer could raise OnTimerFinished after the user has logged out.
  _subscriptions += users.LogoutFinished.Subscribe([this] { _timer.Cancel(); });
  _subscriptions += appEvents.AppMovedToForeground.Subscribe([this] { OnFocus(); });
  _subscriptions += _pokerModel.HandEnded.Subscribe([this] { OnHandEnded(); });
}

// Adds the local time passed since the last response to the server time it carried. A response of
// 12:00:00 taken at a local reading of 100 s gives 12:01:30 at 190 s.
UtcTime LeaderboardService::CurrentTime() const {
  return _currentTime +
         std::chrono::duration_cast<std::chrono::microseconds>(_loop.Clock().RealTime() - _localUpdateTime);
}

void LeaderboardService::GetRankedUsers(LeaderboardType type, bool onlyFriends, int amount,
                                        Callback<std::vector<RankedUserPtr>> callback, Action error) {
  // No request is made, so the stored times and the timer stay as they were.
  if (!IsActive()) return Call(callback, std::vector<RankedUserPtr>{});
  const dorrix::RanksPath path{.path = RanksPath,
                               .scope = onlyFriends ? "friends" : "all",
                               .item = ItemOf(type),
                               .when = _interval == IntervalTime::Weekly ? "weekly" : "now"};
  // The amount is cut to a multiple of 50 before it is sent as the limit: 120 asks for 100 users.
  const dorrix::QueryParams query{{"query", ""},
                                  {"limit", std::to_string(GetLastMultiple(amount, Multiplier))},
                                  {"skip", "0"},
                                  {"sort", "{}"},
                                  {"projection", Projection}};
  _client.getRanks(
      path, _authentication.CurrentSession().SessionToken(), query,
      _tools.Judged(
          [this, callback](const auto& result) {
            OrlundLog::LogDebug("LeaderboardService::GetRankedUsers - Successfully retrieved ranked users");
            std::vector<RankedUserPtr> users;
            for (const auto& entry : result.Model->data) {
              const Json record = ToJson(entry.user);
              auto user = std::make_shared<vorlix::KstUser>();
              user->SetId(record.value("_id", ""));
              const auto profile = record.find("profile");
              // A profile that is absent or no object is replaced by an empty object, so one
              // incomplete record does not spoil the list.
              user->SetProfile(profile != record.end() && profile->is_object() ? *profile : Json::object());
              users.push_back(std::make_shared<RankedUserDataModel>(entry.position, entry.score, std::move(user)));
            }
            // The server time and the local reading belong together and must be set as a pair. All
            // three values must be in place before StartTimer and the callback, which both read
            // CurrentTime and EndTime.
            _currentTime = result.Model->currentDate.Utc();
            _localUpdateTime = _loop.Clock().RealTime();
            _endTime = result.Model->endDate.Utc();
            StartTimer();
            Call(callback, std::move(users));
          },
          [error](const auto& result) {
            OrlundLog::LogError("LeaderboardService::GetRankedUsers - Fetch request failed. Check response - " +
                                result.getResponseJson());
            OrlundLog::LogHandledException(
                LeaderboardFetchException("Leaderboard fetch failed. Check response - " + result.getResponseJson()));
            Call(error);
          }));
}

// Builds one entry for the logged-in user on this service's leaderboard path; the session must be
// that of the player who earned the score.
dorrix::LeaderBoardV1UserScoreModel LeaderboardService::Score(LeaderboardType type, std::int64_t value) const {
  return {.userId = _authentication.CurrentSession().UserId(),
          .item = ItemOf(type),
          .path = _leaderBoardPath,
          .score = value};
}

// Sends one score whatever the feature's state, unlike OnHandEnded.
void LeaderboardService::Contribute(LeaderboardType type, std::int64_t value, Action callback, Action error) {
  dorrix::LeaderBoardV1UserScoresModel scores;
  scores.data.push_back(Score(type, value));
  Send(std::move(scores), std::move(callback), std::move(error));
}

// Tournament hands count too.
void LeaderboardService::OnHandEnded() {
  if (!IsActive()) return;
  OrlundLog::LeaveBreadcrumbTrail();
  const GameStatePtr& state = _pokerModel.State();
  // Only a hand that the player was dealt into and won something from counts. The state may be
  // null, so that is tested first.
  if (!state || !state->dealt_into_round || state->total_winnings <= 0) return;
  dorrix::LeaderBoardV1UserScoresModel scores;
  // One won hand gives three entries in one request: winnings of 1,500 send 1 for hands, 1,500 for
  // pot and 1,500 for chips.
  scores.data.push_back(Score(LeaderboardType::Hands, 1));
  scores.data.push_back(Score(LeaderboardType::Pot, state->total_winnings));
  scores.data.push_back(Score(LeaderboardType::Chips, state->total_winnings));
  // Nobody waits for the outcome, so both actions are empty and a failure is only logged.
  Send(std::move(scores), {}, {});
}

// Shared by Contribute and OnHandEnded. The log texts name Contribute in both cases, so a failed
// hand score appears under that name too.
void LeaderboardService::Send(dorrix::LeaderBoardV1UserScoresModel scores, Action callback, Action error) {
  _client.addUserScore(scores, _authentication.CurrentSession().SessionToken(),
                       _tools.Judged(
                           [callback](const auto&) {
                             OrlundLog::LogDebug("LeaderboardService::Contribute - Successfully score updated");
                             Call(callback);
                           },
                           [error](const auto& result) {
                             OrlundLog::LogError("LeaderboardService::Contribute - Request failed. Check response - " +
                                                 result.getResponseJson());
                             OrlundLog::LogHandledException(LeaderboardContributionException(
                                 "Leaderboard contribution failed. Check response - " + result.getResponseJson()));
                             Call(error);
                           }));
}

// Replaces any running timer, so that each new response leaves one.
void LeaderboardService::StartTimer() {
  _timer.Cancel();
  // An end already past gives zero instead of a negative wait.
  const auto left = std::max(EndTime() - CurrentTime(), std::chrono::microseconds{0});
  // The wait is capped at RefreshTime, so in a long period OnTimerFinished is raised before
  // EndTime; listeners should not take it as proof that the period is over.
  const Seconds due = std::min<Seconds>(left, RefreshTime);
  _timer = _loop.After(due, [this] {
    _timer.Cancel();
    OnTimerFinished.Raise();
  });
}

// On return to the foreground, the wait is worked out afresh from the stored times. If the period
// ended meanwhile, the old timer is cancelled before the event, so it cannot raise it a second
// time.
void LeaderboardService::OnFocus() {
  if (!_authentication.HasValidSession()) return;
  if (EndTime() > CurrentTime()) return StartTimer();
  _timer.Cancel();
  OnTimerFinished.Raise();
}

}  // namespace vorlix
