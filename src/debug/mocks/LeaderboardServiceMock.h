// A leaderboard of made-up players, for trying the leaderboard screen without a backend. No installer binds it.
#pragma once

#include "modules/leaderboard/ILeaderboardService.h"
#include "platform/runtime/Subscription.h"

namespace vorlix {

class FrameLoop;
class IAppPausedProxy;
class IAuthenticationService;
class IUserModel;
class IUserService;

/// Every page holds the players asked for, then the local player far below them. Every answer comes before the call
/// returns; no error callback is ever called.
class LeaderboardServiceMock final : public ILeaderboardService {
public:
  static constexpr int LocalPosition = 285;
  static constexpr std::int64_t LocalScore = 245;
  static constexpr auto PeriodLength = std::chrono::days{5};

  /// The feature key and the ranks path are taken for the real service's sake and not used. `pictureAddress` is the
  /// players' picture; each made-up player's address differs by a trailing run of question marks.
  LeaderboardServiceMock(std::string featureConfigKey, std::string leaderboardPath, std::string pictureAddress,
                         IUserModel& userModel, IUserService& users, IAuthenticationService& authentication,
                         FrameLoop& loop, IAppPausedProxy& appEvents);

  bool IsActive() const override { return true; }
  const std::string& FeatureName() const override { return _featureName; }
  /// Now, from the first page on.
  UtcTime CurrentTime() const override;
  UtcTime EndTime() const override { return _endTime; }
  void GetRankedUsers(LeaderboardType type, bool onlyFriends, int amount, Callback<std::vector<RankedUserPtr>> callback,
                      Action error) override;
  void SetInterval(IntervalTime) override {}
  /// Throws: the made-up board takes no scores.
  void Contribute(LeaderboardType type, std::int64_t value, Action callback, Action error) override;

private:
  void StartTimer();
  void OnFocus();

  std::string _featureName = "Leaderboards";
  std::string _pictureAddress;
  IUserModel& _userModel;
  IAuthenticationService& _authentication;
  FrameLoop& _loop;
  UtcTime _currentTime{};
  Seconds _localUpdateTime{};
  UtcTime _endTime{};
  Subscription _timer;
  Subscriptions _subscriptions;
};

}  // namespace vorlix
