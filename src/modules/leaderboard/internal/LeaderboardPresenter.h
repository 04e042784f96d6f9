// Fills the leaderboard popup for its tab and friends switch, then downloads the players' pictures one by one.
#pragma once

#include "modules/friends/IFriendsService.h"
#include "modules/leaderboard/ILeaderboardService.h"
#include "modules/leaderboard/view/LeaderboardViews.h"
#include "ostrel/assets/IImageLoadingService.h"
#include "ostrel/screens/IPopupService.h"
#include "ostrel/screens/IScreenManager.h"
#include "platform/runtime/Clock.h"
#include "platform/storage/Preferences.h"

namespace vorlix {

// Holds its services by reference, so they must outlive it. It keeps no list of its own: the
// users, tab and friends switch are read from the view.
class LeaderboardPresenter final : public Presenter<LeaderboardView> {
public:
  LeaderboardPresenter(IScreenManager& screens, ILeaderboardService& leaderboards, IFriendsService& friends,
                       IImageLoadingService& images, IPopupService& popups, Preferences& preferences,
                       const IClock& clock)
      : _screens(screens),
        _leaderboards(leaderboards),
        _friends(friends),
        _images(images),
        _popups(popups),
        _preferences(preferences),
        _clock(clock) {}

  void RegisterView(LeaderboardView& view) override;
  void Dispose() override;

private:
  void Refresh();
  // Runs completion after success and failure alike, even when the view has gone, so it must not
  // rely on the view unless it is guarded.
  void FillTable(Action completion);
  void CleanImageCacheWhenDue();
  // Each finished picture starts the next index, so at most one download runs per chain; start it
  // at 0 with the type of the table shown.
  void DownloadPicture(std::size_t index, LeaderboardType type);

  IScreenManager& _screens;
  ILeaderboardService& _leaderboards;
  IFriendsService& _friends;
  IImageLoadingService& _images;
  IPopupService& _popups;
  Preferences& _preferences;
  const IClock& _clock;
};

}  // namespace vorlix
