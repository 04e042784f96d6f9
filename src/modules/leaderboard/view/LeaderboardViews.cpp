/*
 * Shows a ranked list of any length through a fixed pool of rows. `UpdateTable` takes the users
 * and fills the pool from the top; scrolling then moves the window `_listIndex` one entry at a
 * time, refilling the row that left one side with the entry that enters on the other. Tab clicks
 * and the friends switch change the view's own state and raise an event, and the view fetches
 * nothing itself. The presenter is made in `Start`, after `Inject` has hidden the rows and set the
 * tab.
 */
#include "modules/leaderboard/view/LeaderboardViews.h"

#include <fmt/format.h>

#include "modules/user_profile/IUserProfileService.h"
#include "ostrel/authentication/User.h"
#include "ostrel/utils/FormattingTools.h"
#include "platform/runtime/Console.h"
#include "platform/scene/Scene.h"

namespace vorlix {
namespace {

struct Tab {
  const char* Title;
  int StateSelector;
};

// The boards count from the start of the week, and the player's profile from the start: each heading says so, as the
// two figures differ. The boards count too what the game saw won at the table, the profile every hand the seat won.
constexpr std::array<Tab, 3> Tabs{{{"HANDS WON THIS WEEK", 0}, {"BIGGEST POT THIS WEEK", 1}, {"MOST CHIPS", 2}}};

}  // namespace

void LeaderboardItemView::Inject(Container& container) {
  _profiles = &container.Get<IUserProfileService>();
}

void LeaderboardItemView::SetInfo(int rankNumber, const Sprite& playerTexture, std::shared_ptr<const IKstUser> kstUser,
                                  LeaderboardType type, std::int64_t scoreValue, bool myUser, Action onClicked) {
  // The parameter is empty after this move, so everything below reads the player from `_user`.
  _user = std::move(kstUser);
  // Pads to two digits: 7 shows as 07, while 100 keeps its three.
  rank = ToQt(fmt::format("{:02}", rankNumber));
  picture = playerTexture ? QUrl(ToQt(playerTexture.Url())) : QUrl();
  playerName = ToQt(_user->Nickname());
  avatarId = ToQt(_user->Avatar());
  const auto progressions = _user->Progressions();
  // A player without progressions, or with an empty level, shows as level 1.
  level = ToQt(progressions && !progressions->Level.empty() ? progressions->Level : "1");
  showsChips = type != LeaderboardType::Hands;
  score = ToQt(FormattingTools::FormatCoins(scoreValue));
  isMyUser = myUser;
  _onClick = std::move(onClicked);
}

void LeaderboardItemView::OpenUserProfile() {
  if (!_user) return;
  const std::string id = _user->Id();
  // The click closes the leaderboard, and this row with it.
  Call(_onClick);
  _profiles->OpenUserProfile(/*inGame=*/false, id);
}

void LeaderboardView::Inject(Container& container) {
  PopupScreenView::Inject(container);
  _userModel = &container.Get<IUserModel>();
  // Has no effect on `IsOnlyFriendsActive` until the switch itself is made active, as that needs
  // both flags.
  onlyFriends = true;
  for (LeaderboardItemView* row : items) row->SetActive(false);
  // The spare rows are split between the two sides: 10 rows with 6 visible leave 2 above and 2
  // below. A pool smaller than the visible count gives 0.
  _maskedItemsPerSide = std::max(0, (Rows() - visibleItems) / 2);
  SetType(_type);
  timerView->Stop("");
}

void LeaderboardView::Start() {
  PopupScreenView::Start();
  OnClick(closeButton, [this] { StartClosePopup(); });
  _presenter = GetScene().Services().Make<Presenter<LeaderboardView>>();
  _presenter->RegisterView(*this);
}

void LeaderboardView::OnDestroy() {
  PopupScreenView::OnDestroy();
  _currentTableUsers.clear();
  // The presenter is null if the view is destroyed before `Start` has run.
  if (_presenter) _presenter->Dispose();
}

void LeaderboardView::SetType(LeaderboardType type) {
  _type = type;
  // The enum value is the index, so `Tabs` must keep the order of `LeaderboardType`. There is no
  // range check here; `OnTabClick` makes one for values that come from the screen.
  const Tab& tab = Tabs[static_cast<std::size_t>(type)];
  typeText = tab.Title;
  stateSelector = tab.StateSelector;
}

void LeaderboardView::OnTabClick(int type) {
  // A click on the tab already shown is dropped too, so it raises no event.
  if (type < 0 || type >= static_cast<int>(Tabs.size()) || static_cast<LeaderboardType>(type) == _type) return;
  RunIsolated([&] {
    // Set before the event, so that its handlers read the new type from `Type()`.
    SetType(static_cast<LeaderboardType>(type));
    TabClicked.Raise();
  });
}

void LeaderboardView::OnFriendsToggled(bool isOn) {
  onlyFriends = isOn;
  RunIsolated([&] { FriendsToggled.Raise(); });
}

void LeaderboardView::OnTableReady() {
  BecomeReady();
}

void LeaderboardView::UpdateTable(std::vector<RankedUserPtr> users) {
  _currentTableUsers = std::move(users);
  listHeight = rowHeight * static_cast<double>(_currentTableUsers.size());
  // Entry i starts in row i. Recycling keeps the rule that entry n sits in row n modulo `Rows()`,
  // so the window has to restart at 0 with each new list.
  _listIndex = 0;
  _itemMovedIndex = Rows() - _maskedItemsPerSide;
  for (int i = 0; i < Rows(); ++i) {
    const bool shown = i < static_cast<int>(_currentTableUsers.size());
    if (shown) Fill(*items[i], _currentTableUsers[static_cast<std::size_t>(i)]);
    items[i]->SetActive(shown);
  }
}

void LeaderboardView::Fill(LeaderboardItemView& row, const RankedUserPtr& user) {
  // The row is placed by the entry's index in the list, found by comparing pointers, so `user`
  // must be an element of `_currentTableUsers`. Entry 12 at a row height of 64 sits at 768.
  const auto index = std::ranges::find(_currentTableUsers, user) - _currentTableUsers.begin();
  row.setY(rowHeight * static_cast<double>(index));
  // Points at the player inside the ranked user but shares ownership of the whole, so the row
  // keeps both alive after the list is replaced.
  const std::shared_ptr<const IKstUser> player(user, &user->KstUser());
  row.SetInfo(user->Position(), user->ProfileImage(), player, _type, user->Score(),
              player->Id() == _userModel->User().Id(), _lifetime.Guard([this] { ClosePopup(); }));
}

void LeaderboardView::OnScrolled(double offset) {
  if (_currentTableUsers.empty() || Rows() == 0) return;
  const int count = static_cast<int>(_currentTableUsers.size());
  // With rows of 64, 2 masked and an offset of 640, the window starts at 10 - 2 = 8. For 100 users
  // and 10 rows it stops at 90; without that limit the first loop below would not end, as
  // `OnLastBecameFirst` does nothing past the last entry.
  const int wanted =
      std::clamp(static_cast<int>(offset / rowHeight) - _maskedItemsPerSide, 0, std::max(0, count - Rows()));
  RunIsolated([&] {
    while (_listIndex < wanted) OnLastBecameFirst();
    while (_listIndex > wanted) OnFirstBecameLast();
  });
}

void LeaderboardView::OnLastBecameFirst() {
  if (_currentTableUsers.empty()) return;
  const int index = _listIndex + Rows();
  if (index >= static_cast<int>(_currentTableUsers.size())) return;
  ++_listIndex;
  // With 10 rows and the window at 3, entry 13 goes to row 3, which held entry 3, the one that
  // just left the window.
  _itemMovedIndex = index % Rows();
  Fill(*items[_itemMovedIndex], _currentTableUsers[static_cast<std::size_t>(index)]);
}

void LeaderboardView::OnFirstBecameLast() {
  if (_currentTableUsers.empty()) return;
  const int index = _listIndex - 1;
  if (index < 0) return;
  --_listIndex;
  // The reverse step: from a window at 4, entry 3 takes back row 3 from entry 13.
  _itemMovedIndex = index % Rows();
  Fill(*items[_itemMovedIndex], _currentTableUsers[static_cast<std::size_t>(index)]);
}

void LeaderboardView::UpdateUserView(const IRankedUserDataModel& user) {
  for (LeaderboardItemView* row : items) {
    if (!row->KstUser() || row->KstUser()->Id() != user.KstUser().Id()) continue;
    const auto match = std::ranges::find_if(
        _currentTableUsers, [&](const RankedUserPtr& shown) { return shown->KstUser().Id() == row->KstUser()->Id(); });
    // The row is refilled from the list's own entry, not from `user`. A hidden row can still hold
    // a player of an earlier list, who has no match here and is skipped.
    if (match != _currentTableUsers.end()) Fill(*row, *match);
  }
}

void LeaderboardView::SetCountdown(std::int64_t milliseconds) {
  timerView->UpdateValues(0, milliseconds, 0);
}

}  // namespace vorlix
