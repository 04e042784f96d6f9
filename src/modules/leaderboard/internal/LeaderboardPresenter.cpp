/*
 * Loads the ranked users for the chosen tab and friends switch, shows them with a countdown, and
 * then fetches their pictures in turn. The first load and each refresh share FillTable and differ
 * only in the completion they pass. Callbacks that touch the view are guarded by the presenter's
 * lifetime, since the popup may close while a request runs.
 */
#include "modules/leaderboard/internal/LeaderboardPresenter.h"

#include "ostrel/logging/OrlundLog.h"
#include "platform/runtime/Text.h"

namespace vorlix {
namespace {

constexpr CrashAnalyticsFlow LeaderboardFlow{"LEADERBOARD"};
constexpr std::array<const char*, 3> TypeNames{"Hands", "Pot", "Chips"};

}  // namespace

void LeaderboardPresenter::RegisterView(LeaderboardView& view) {
  Presenter::RegisterView(view);
  OrlundLog::BeginUserFlow(LeaderboardFlow);
  _subscriptions += view.FriendsToggled.Subscribe([this] { Refresh(); });
  _subscriptions += view.TabClicked.Subscribe([this] { Refresh(); });
  view.SetFriendsToggleActive(_friends.IsActive());
  view.ShowItems(false);
  FillTable(_lifetime.Guard([this] { _view->OnTableReady(); }));
}

// Clearing _view makes a second call return early, so the user flow is ended once.
void LeaderboardPresenter::Dispose() {
  if (!_view) return;
  OrlundLog::EndUserFlow(LeaderboardFlow);
  Presenter::Dispose();
  _view = nullptr;
}

void LeaderboardPresenter::Refresh() {
  _screens.ShowSpinner();
  // Captures the screen manager and not the presenter, so the spinner can be hidden after the
  // popup has closed.
  FillTable([&screens = _screens] { screens.HideSpinner(); });
}

void LeaderboardPresenter::FillTable(Action completion) {
  // The type is taken at the time of the request and handed on to the picture downloads, which
  // compare it with the tab then open.
  const LeaderboardType type = _view->Type();
  const bool onlyFriends = _view->IsOnlyFriendsActive();
  OrlundLog::LeaveBreadcrumbTrail("Tab: {0}. Friends: {1}", TypeNames[static_cast<std::size_t>(type)],
                                  onlyFriends ? "True" : "False");
  const auto showUsers = _lifetime.Guard([this, type](std::vector<RankedUserPtr> users) {
    _view->UpdateTable(std::move(users));
    _view->ShowItems(true);
    // The service stores both times before it calls back, so their difference is the time left in
    // the period just fetched.
    _view->SetCountdown(
        std::chrono::duration_cast<std::chrono::milliseconds>(_leaderboards.EndTime() - _leaderboards.CurrentTime())
            .count());
    // Comes before the first download, since cleaning later could remove pictures just fetched
    // into the same folder.
    CleanImageCacheWhenDue();
    DownloadPicture(0, type);
  });
  // Either way, the spinner must go even when the popup has gone.
  _leaderboards.GetRankedUsers(
      type, onlyFriends, _view->maxUsers,
      [completion, showUsers](std::vector<RankedUserPtr> users) {
        showUsers(std::move(users));
        Call(completion);
      },
      [completion, showFailure = _lifetime.Guard([this] {
        _popups.ShowMessageDialog("Leaderboard fetch failed", "Unable to fetch the ranked users.", "OK",
                                  _lifetime.Guard([this] { _view->StartClosePopup(); }));
      })] {
        showFailure();
        Call(completion);
      });
}

void LeaderboardPresenter::CleanImageCacheWhenDue() {
  const std::string key = _view->lastTimeCacheCleanedKey.toStdString();
  const std::int64_t now = ToUnixSeconds(_clock.UtcNow());
  // The first run only stores the time to count from; nothing is cleaned.
  if (!_preferences.HasKey(key)) {
    _preferences.SetString(key, std::to_string(now));
    return;
  }
  // A stored text that is not a number leaves the cache alone.
  const auto stored = text::Parse<std::int64_t>(_preferences.GetString(key));
  if (stored && now - *stored >= _view->timeToCleanCacheInSeconds)
    _images.CleanServiceFolder(_view->imageFolderName.toStdString());
}

void LeaderboardPresenter::DownloadPicture(std::size_t index, LeaderboardType type) {
  const std::vector<RankedUserPtr>& users = _view->Users();
  // Ends the chain after the last user, on an empty list, or once the tab shows another type.
  if (index >= users.size() || _view->Type() != type) return;
  // The shared pointer keeps this user alive for the callback, even if the table is replaced
  // during the download.
  const RankedUserPtr user = users[index];
  _images.DownloadImage(user->KstUser().PictureUrl(), _view->imageFolderName.toStdString(),
                        _lifetime.Guard([this, user, index, type](Sprite picture) {
                          user->SetProfileImage(std::move(picture));
                          _view->UpdateUserView(*user);
                          DownloadPicture(index + 1, type);
                        }),
                        /*cache=*/true, /*cleanDownload=*/false);
}

}  // namespace vorlix
