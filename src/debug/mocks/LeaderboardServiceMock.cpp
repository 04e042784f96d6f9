#include "debug/mocks/LeaderboardServiceMock.h"

#include "modules/account/KstUser.h"
#include "ostrel/authentication/IAuthenticationService.h"
#include "ostrel/authentication/IUserService.h"
#include "ostrel/utils/AppEventsProxy.h"
#include "platform/runtime/FrameLoop.h"

namespace vorlix {

namespace {

/// The real service caps its timer alike, so that a far period end is looked at again now and then.
constexpr auto RefreshTime = std::chrono::days{30};

std::shared_ptr<KstUser> MadeUpUser(std::string id, std::string fullName, std::string nickname, std::string picture,
                                    std::string level) {
  auto user = std::make_shared<KstUser>();
  user->SetId(std::move(id));
  user->SetProfile(Json{{"fbName", std::move(fullName)},
                        {"nickname", std::move(nickname)},
                        {"fbPictureUrl", std::move(picture)},
                        {"progressions", {{"global-vlx", std::move(level)}}}});
  return user;
}

}  // namespace

LeaderboardServiceMock::LeaderboardServiceMock(std::string /*featureConfigKey*/, std::string /*leaderboardPath*/,
                                               std::string pictureAddress, IUserModel& userModel, IUserService& users,
                                               IAuthenticationService& authentication, FrameLoop& loop,
                                               IAppPausedProxy& appEvents)
    : _pictureAddress(std::move(pictureAddress)), _userModel(userModel), _authentication(authentication), _loop(loop) {
  _subscriptions += users.LogoutFinished.Subscribe([this] { _timer.Cancel(); });
  _subscriptions += appEvents.AppMovedToForeground.Subscribe([this] { OnFocus(); });
}

UtcTime LeaderboardServiceMock::CurrentTime() const {
  return _currentTime +
         std::chrono::duration_cast<std::chrono::microseconds>(_loop.Clock().RealTime() - _localUpdateTime);
}

void LeaderboardServiceMock::GetRankedUsers(LeaderboardType /*type*/, bool /*onlyFriends*/, int amount,
                                            Callback<std::vector<RankedUserPtr>> callback, Action /*error*/) {
  std::vector<RankedUserPtr> users;
  for (int i = 0; i < amount; ++i) {
    users.push_back(std::make_shared<RankedUserDataModel>(
        i + 1, 10000 - 100 * i,
        MadeUpUser("B" + std::to_string(i), "Robin Rivers", "RiverRat" + std::to_string(i),
                   _pictureAddress + std::string(static_cast<std::size_t>(i) + 1, '?'), std::to_string(100 - i))));
  }
  users.push_back(std::make_shared<RankedUserDataModel>(
      LocalPosition, LocalScore,
      MadeUpUser(_userModel.User().Id(), "Sam Shuffle", "SamTheShark", _pictureAddress, "2")));
  _currentTime = _loop.Clock().UtcNow();
  _localUpdateTime = _loop.Clock().RealTime();
  _endTime = _currentTime + PeriodLength;
  StartTimer();
  Call(callback, std::move(users));
}

void LeaderboardServiceMock::Contribute(LeaderboardType, std::int64_t, Action, Action) {
  throw std::logic_error("The method or operation is not implemented.");
}

void LeaderboardServiceMock::StartTimer() {
  _timer.Cancel();
  const auto left = std::max(EndTime() - CurrentTime(), std::chrono::microseconds{0});
  _timer = _loop.After(std::min<Seconds>(left, RefreshTime), [this] {
    _timer.Cancel();
    OnTimerFinished.Raise();
  });
}

void LeaderboardServiceMock::OnFocus() {
  if (!_authentication.HasValidSession()) return;
  if (EndTime() > CurrentTime()) return StartTimer();
  _timer.Cancel();
  OnTimerFinished.Raise();
}

}  // namespace vorlix
