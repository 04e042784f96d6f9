// The leaderboard popup: three tabs, a friends switch, the period's countdown and a pool of recycled rows.
#pragma once

#include "modules/leaderboard/ILeaderboardService.h"
#include "ostrel/assets/IInitializableAsset.h"
#include "ostrel/controls/view/TimerView.h"
#include "ostrel/screens/view/PopupScreenView.h"
#include "ostrel/utils/Presenter.h"

namespace vorlix {

class IFriendsService;
class IUserModel;
class IUserProfileService;

class LeaderboardItemView : public Component {
  Q_OBJECT
  SHOWN(QString, rank, {})
  SHOWN(QString, playerName, {})
  SHOWN(QString, level, {})
  SHOWN(QString, score, {})
  /// Empty for the player's look, which stands in for a picture.
  SHOWN(QUrl, picture, {})
  SHOWN(QString, avatarId, {})
  SHOWN(bool, showsChips, false)
  SHOWN(bool, isMyUser, false)

public:
  void SetInfo(int rankNumber, const Sprite& playerTexture, std::shared_ptr<const IKstUser> kstUser,
               LeaderboardType type, std::int64_t scoreValue, bool myUser, Action onClicked);
  /// Closes the leaderboard and opens the player's profile.
  Q_INVOKABLE void OpenUserProfile();

  const IKstUser* KstUser() const { return _user.get(); }

protected:
  void Inject(Container& container) override;

private:
  IUserProfileService* _profiles = nullptr;
  std::shared_ptr<const IKstUser> _user;
  Action _onClick;
};

/// Ready once its first list has answered, so that the popup shows with its rows filled (or its failure told).
class LeaderboardView : public PopupScreenView, public IInitializableAssetModel {
  Q_OBJECT
  WIRED_LIST(vorlix::LeaderboardItemView, items)
  WIRED(vorlix::TimerView*, timerView)
  TUNED(int, maxUsers, 100)
  TUNED(int, visibleItems, 6)
  TUNED(double, rowHeight, 64)
  TUNED(QString, imageFolderName, QStringLiteral("leaderboard"))
  TUNED(QString, lastTimeCacheCleanedKey, QStringLiteral("LeaderboardCacheCleaned"))
  TUNED(int, timeToCleanCacheInSeconds, 7 * 24 * 3600)
  SHOWN(QString, typeText, {})
  SHOWN(int, stateSelector, 0)
  SHOWN(bool, onlyFriends, false)
  SHOWN(bool, friendsToggleActive, false)
  SHOWN(bool, itemsShown, false)
  SHOWN(double, listHeight, 0)

public:
  Event<> TabClicked;
  Event<> FriendsToggled;

  LeaderboardType Type() const { return _type; }
  void SetType(LeaderboardType type);
  Q_INVOKABLE void OnTabClick(int type);
  Q_INVOKABLE void OnFriendsToggled(bool isOn);
  /// The list's scroll offset, in design units; rows are refilled as they leave one side and enter the other.
  Q_INVOKABLE void OnScrolled(double offset);

  void OnTableReady();
  void ShowItems(bool show) { itemsShown = show; }
  void SetFriendsToggleActive(bool active) { friendsToggleActive = active; }
  bool IsOnlyFriendsActive() const { return friendsToggleActive && onlyFriends; }
  void UpdateTable(std::vector<RankedUserPtr> users);
  void UpdateUserView(const IRankedUserDataModel& user);
  void SetCountdown(std::int64_t milliseconds);

  const std::vector<RankedUserPtr>& Users() const { return _currentTableUsers; }
  /// Recycling, as a scroll control reports it: the last row moved to the front, or the first to the back.
  void OnLastBecameFirst();
  void OnFirstBecameLast();

protected:
  void Inject(Container& container) override;
  void Start() override;
  void OnDestroy() override;

private:
  void Fill(LeaderboardItemView& row, const RankedUserPtr& user);
  int Rows() const { return static_cast<int>(items.size()); }

  IUserModel* _userModel = nullptr;
  std::shared_ptr<Presenter<LeaderboardView>> _presenter;
  LeaderboardType _type = LeaderboardType::Hands;
  std::vector<RankedUserPtr> _currentTableUsers;
  int _listIndex = 0;
  int _itemMovedIndex = 0;
  int _maskedItemsPerSide = 0;
};

}  // namespace vorlix
