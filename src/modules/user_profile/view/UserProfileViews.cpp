/*
 * Fills a profile popup from one of two sources, a user object or a profile record. `SetParams`
 * picks the source, fills the texts, avatar and cards through one of the `Fill` overloads and
 * decides which buttons show; it needs the services that `Inject` finds, so `Inject` must run
 * first. Both overloads use the same avatar and statistics helpers, so the two kinds look alike.
 * The popup registers itself with the profile service as the current one, and `OnDestroy` takes it
 * out again.
 */
#include "modules/user_profile/view/UserProfileViews.h"

#include <fmt/format.h>

#include "modules/avatars/IAvatarService.h"
#include "modules/chat/IChatService.h"
#include "modules/friends/IFriendsService.h"
#include "ostrel/logging/OrlundLog.h"
#include "ostrel/subscreens/ISubScreenSelector.h"
#include "ostrel/utils/FormattingTools.h"
#include "platform/runtime/Console.h"

namespace vorlix {
namespace {

constexpr CrashAnalyticsFlow UserProfileFlow{"USER_PROFILE"};

QString Chips(std::int64_t amount) {
  return ToQt(FormattingTools::FormatCoins(amount) + " Chips");
}

}  // namespace

void UserProfilePopupView::Inject(Container& container) {
  PopupScreenView::Inject(container);
  _services = &container;
  _profiles = &container.Get<IUserProfileService>();
  _chat = &container.Get<IChatService>();
  // The card views stay hidden until `ShowStats` has cards for them, so that no empty faces show.
  for (CardFaceView* card : bestHandCards) card->SetActive(false);
}

void UserProfilePopupView::Start() {
  PopupScreenView::Start();
  OnClick(closeButton, [this] { StartClosePopup(); });
  OrlundLog::BeginUserFlow(UserProfileFlow);
}

void UserProfilePopupView::OnDestroy() {
  PopupScreenView::OnDestroy();
  // Another popup may have registered itself before this one goes: if B opens while A is closing,
  // the current one is B, and A must not clear it.
  if (_profiles->CurrentUserProfileOpened() == this) _profiles->SetCurrentUserProfileOpened(nullptr);
  // The update handler holds `this`, so it must not outlive the popup.
  _profileUpdates.Cancel();
  OrlundLog::EndUserFlow(UserProfileFlow);
}

void UserProfilePopupView::SetParams(const std::any& paramsObject) {
  // Throws `std::bad_any_cast` when the object holds another type.
  const auto& params = std::any_cast<const UserProfileParams&>(paramsObject);
  _profiles->SetCurrentUserProfileOpened(this);
  if (params.Picture) picture = QUrl(ToQt(params.Picture.Url()));
  // The user object wins when both are given. Without either, `UserId` and the texts stay as they
  // were.
  if (params.User) {
    UserId = params.User->Id();
    Fill(*params.User);
    IUser& me = _services->Get<IUserModel>().User();
    if (UserId == me.Id()) {
      // Only the player's own popup follows `ProfileUpdated`, to show a new nickname without being
      // reopened.
      _profileUpdates = me.ProfileUpdated.Subscribe([this, &me] {
        if (const auto* kst = dynamic_cast<const IKstUser*>(&me)) nickname = ToQt(kst->Nickname());
      });
    }
  } else if (params.Profile) {
    UserId = params.Profile->userId;
    Fill(*params.Profile);
  }
  friendButtonsShown = _services->Get<IFriendsService>().IsActive();
  // Needs the `UserId` set above, and must come before `chatButtonsShown`, which is false on the
  // player's own profile.
  isMine = UserId == _services->Get<IUserModel>().User().Id();
  chatButtonsShown = _chat->IsActive() && !isMine;
  muted = _chat->IsMuted(UserId);
}

void UserProfilePopupView::Fill(const IKstUser& user) {
  ShowAvatar(user.Avatar(), user.AvatarName());
  nickname = ToQt(user.Nickname());
  const auto progressions = user.Progressions();
  // A missing or empty level shows as 1.
  level = ToQt(progressions && !progressions->Level.empty() ? progressions->Level : "1");
  playerSince = ToQt(UserProfileTexts::PlayerSince(user.EarliestCreationDate()));
  if (const auto stats = user.Stats()) {
    ShowStats(stats->HandsWon, stats->HandsPlayed, static_cast<std::int64_t>(stats->LargestPotWon),
              static_cast<std::int64_t>(stats->HighestChipLevel), static_cast<std::int64_t>(stats->TournamentWinnings),
              stats->SngWins, stats->BestHand);
  }
}

void UserProfilePopupView::Fill(const PokerUserProfileDTO& profile) {
  ShowAvatar(profile.avatar, profile.avatarName);
  nickname = ToQt(profile.nickname);
  level = ToQt(profile.progressions.globalVlx.empty() ? "1" : profile.progressions.globalVlx);
  // Drops the time of day and writes the rest as zero-padded text: 5 March 2021 at 23:30 gives
  // "2021-03-05".
  const std::chrono::year_month_day day{std::chrono::floor<std::chrono::days>(profile.earliestCreationDate)};
  const std::string date = fmt::format("{:04}-{:02}-{:02}", static_cast<int>(day.year()),
                                       static_cast<unsigned>(day.month()), static_cast<unsigned>(day.day()));
  playerSince = ToQt(UserProfileTexts::PlayerSince(date));
  const PokerUserStatsDTO& stats = profile.stats;
  ShowStats(stats.handsWonTotal, stats.handsPlayedTotal, stats.largestPotWon, stats.highestChipBalance,
            stats.tournamentWinnings, stats.sngWins, stats.bestWinningHand);
}

void UserProfilePopupView::ShowAvatar(const std::string& avatarId, const std::string& name) {
  // A look without a name, as a stranger at the table may wear, shows no empty quotes.
  avatarName = name.empty() ? QString() : ToQt("\"" + name + "\"");
  _avatar = _services->Get<IAvatarService>().InstantiatedAvatarUI(avatarId, TablePosition::Center, *avatarParent, {});
}

void UserProfilePopupView::ShowStats(std::int64_t won, std::int64_t played, std::int64_t pot, std::int64_t chips,
                                     std::int64_t tournaments, std::int64_t sng, const std::string& bestHand) {
  handsWonPlayed = ToQt(FormattingTools::FormatCoins(won) + " / " + FormattingTools::FormatCoins(played));
  largestPotWon = Chips(pot);
  highestChipLevel = Chips(chips);
  tournamentWinnings = Chips(tournaments);
  sngWins = ToQt(FormattingTools::FormatCoins(sng));
  const std::vector<CardDTO> cards = UserProfileTexts::BestHandCards(bestHand);
  hasBestHand = !cards.empty();
  // Stops at the shorter of the two lists: with five views, an empty hand turns on none and a full
  // hand all five.
  for (qsizetype i = 0; i < bestHandCards.size() && i < std::ssize(cards); ++i) {
    bestHandCards[i]->Show(cards[static_cast<std::size_t>(i)]);
    bestHandCards[i]->SetActive(true);
  }
}

void UserProfilePopupView::GoToScreen(const QString& id) {
  OrlundLog::LeaveBreadcrumbTrail();
  _services->Get<ISubScreenSelector>().SelectScreen(id.toStdString());
  StartClosePopup();
}

void UserProfilePopupView::SetupFriend(bool /*add*/) {
  OrlundLog::LeaveBreadcrumbTrail();
}

void UserProfilePopupView::SetupUserChat(bool mute) {
  OrlundLog::LeaveBreadcrumbTrail();
  mute ? _chat->MuteUser(UserId) : _chat->UnmuteUser(UserId);
  // Asks the chat service again rather than assuming that the request took effect.
  muted = _chat->IsMuted(UserId);
}

void MyUserProfileView::OnButtonClicked() {
  OrlundLog::LeaveBreadcrumbTrail();
  RunIsolated([this] { _profiles->OpenMyProfile(inGame); });
}

}  // namespace vorlix
