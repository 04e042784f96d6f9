// The client of the leaderboard service: see `ILeaderboardService`. It reports every hand the player wins.
#pragma once

#include "dorrix/leaderboard/DorrixLeaderboardClient.h"
#include "modules/leaderboard/ILeaderboardService.h"
#include "modules/poker/PokerModel.h"
#include "ostrel/authentication/IAuthenticationService.h"
#include "ostrel/authentication/IUserService.h"
#include "ostrel/backend/DORRIXTools.h"
#include "ostrel/utils/AppEventsProxy.h"
#include "platform/runtime/FrameLoop.h"

namespace vorlix {

// A query's answer brings the end of the period and arms the timer that raises `OnTimerFinished`.
// A return to the foreground checks that end again, and a logout stops the timer.
class LeaderboardService final : public Feature, public ILeaderboardService {
public:
  static constexpr int Multiplier = 50;
  // The longest wait of the period-end timer: an end 45 days away still raises `OnTimerFinished`
  // after 30.
  static constexpr auto RefreshTime = std::chrono::days{30};
  static constexpr char RanksPath[] = "global-vlx";
  static constexpr char Projection[] =
      "{'profile.fbPictureUrl':1,'profile.hasFacebook':1,'profile.nickname':1,'profile.progressions.global-vlx':1 "
      ",'profile.fbName':1}";

  LeaderboardService(std::string featureConfigKey, std::string leaderboardPath, const dorrix::DorrixContext& backend,
                     DORRIXTools& tools, IAuthenticationService& authentication, IUserService& users,
                     PokerModel& pokerModel, FrameLoop& loop, IAppPausedProxy& appEvents);

  // Integer division drops the remainder, so 120 with a multiplier of 50 gives 100, and 49 gives
  // 0. The multiplier must not be zero.
  static int GetLastMultiple(int value, int multiplier) { return value / multiplier * multiplier; }

  UtcTime CurrentTime() const override;
  UtcTime EndTime() const override { return _endTime; }
  void GetRankedUsers(LeaderboardType type, bool onlyFriends, int amount, Callback<std::vector<RankedUserPtr>> callback,
                      Action error) override;
  // Only stored here: lists already fetched stay as they are, and the next query uses the new
  // interval.
  void SetInterval(IntervalTime interval) override { _interval = interval; }
  void Contribute(LeaderboardType type, std::int64_t value, Action callback, Action error) override;

private:
  void OnHandEnded();
  void Send(dorrix::LeaderBoardV1UserScoresModel scores, Action callback, Action error);
  dorrix::LeaderBoardV1UserScoreModel Score(LeaderboardType type, std::int64_t value) const;
  void StartTimer();
  void OnFocus();

  std::string _leaderBoardPath;
  DORRIXTools& _tools;
  IAuthenticationService& _authentication;
  PokerModel& _pokerModel;
  FrameLoop& _loop;
  dorrix::DorrixLeaderboardClient _client;
  IntervalTime _interval = IntervalTime::Weekly;
  UtcTime _currentTime{};
  Seconds _localUpdateTime{};
  // Keeps its value-initialised time until an answer arrives, and a return to the foreground takes
  // that for a period already ended.
  UtcTime _endTime{};
  Subscription _timer;
  // Declared after the client and the times, so the subscriptions are destroyed before the state
  // their handlers may use.
  Subscriptions _subscriptions;
};

}  // namespace vorlix
