/*
 * Opens profile popups in stages: check that the feature is active, get the player's data and
 * picture, then show the popup whose name fits the case. A player's own profile needs one request,
 * another player's a request and then an image download, and a seat's public profile only the
 * download. The stages are chained through callbacks, so a popup appears some time after the call
 * returns, or not at all. An inactive feature and a failed user request end in the same dialog.
 */
#include "modules/user_profile/internal/UserProfileService.h"

#include "modules/user_profile/UserProfileParams.h"
#include "ostrel/logging/OrlundLog.h"

namespace vorlix {
namespace {

// True for an empty text as well. The unsigned char matters, because std::isspace is undefined for
// negative values.
bool IsBlank(const std::string& text) {
  return std::ranges::all_of(text, [](unsigned char c) { return std::isspace(c); });
}

// "FriendAdd" at a table gives "UserProfileFriendAdd-InGame_popup"; the result must match an
// existing popup's name.
std::string PopupName(const char* variant, bool inGame) {
  return std::string("UserProfile") + variant + (inGame ? "-InGame_popup" : "-InLobby_popup");
}

}  // namespace

UserProfileService::UserProfileService(std::string isActiveKey, IPopupService& popups, IUserModel& userModel,
                                       IScreenManager& screens, IAuthenticationService& authentication,
                                       IImageLoadingService& images)
    : Feature(std::move(isActiveKey), "UserProfile"),
      _popups(popups),
      _userModel(userModel),
      _screens(screens),
      _authentication(authentication),
      _images(images) {}

// Not a plain query: a closed gate also shows the dialog, so call it once per request.
bool UserProfileService::PassesFeatureGate() {
  if (IsActive()) return true;
  ShowUnavailable();
  return false;
}

void UserProfileService::ShowUnavailable() {
  // Needed because this also serves as the failure callback of OpenMyProfile, which has put the
  // spinner up.
  _screens.HideSpinner();
  _popups.ShowMessageDialog("User Profile", "Feature not available.", "OK");
}

void UserProfileService::OpenMyProfile(bool inGame) {
  if (!PassesFeatureGate()) return;
  const IUser& me = _userModel.User();
  const std::string popup = PopupName(me.HasFacebook() ? "Facebook" : "Guest", inGame);
  _screens.ShowSpinner();
  _authentication.GetUserProfiles<KstUser>(
      {me.Id()}, _lifetime.Guard([this, popup](std::vector<std::shared_ptr<KstUser>> users) {
        // Before the test for an empty answer, which would otherwise leave the spinner on the
        // screen.
        _screens.HideSpinner();
        if (users.empty()) return;
        // Put off until the new data has come, so that a failed or empty request leaves the old
        // popup open.
        CloseLastOpenedProfile();
        _popups.ShowModalScreen(popup, /*enqueue=*/true,
                                UserProfileParams{.User = users.front(), .Picture = _userModel.User().Picture()});
      }),
      _lifetime.Guard([this] { ShowUnavailable(); }));
}

void UserProfileService::Open(bool inGame, const std::string& userId, bool asFriend) {
  if (IsBlank(userId)) return;
  if (_current && _current->ShownUserId() == userId) return OrlundLog::LogWarning("User Profile already opened.");
  // Ahead of the gate, since OpenMyProfile passes through it too and the dialog could otherwise be
  // shown here for a call that it handles itself.
  if (userId == _userModel.User().Id()) return OpenMyProfile(inGame);
  if (!PassesFeatureGate()) return;
  const std::string popup = PopupName(asFriend ? "FriendRemove" : "FriendAdd", inGame);
  _authentication.GetUserProfiles<KstUser>(
      {userId}, _lifetime.Guard([this, popup](std::vector<std::shared_ptr<KstUser>> users) {
        if (users.empty()) return;
        const std::shared_ptr<KstUser> user = users.front();
        // The callback holds the shared pointer, which keeps the user alive until the picture
        // arrives.
        _images.DownloadImage(user->PictureUrl(), ImageFolderName, _lifetime.Guard([this, popup, user](Sprite picture) {
          CloseLastOpenedProfile();
          _popups.ShowModalScreen(popup, /*enqueue=*/true, UserProfileParams{.User = user, .Picture = picture});
        }),
                              /*caching=*/true, /*cleanDownload=*/true);
      }),
      _lifetime.Guard([this] { ShowUnavailable(); }));
}

void UserProfileService::OpenProfile(bool inGame, const PokerUserProfileDTO& profile) {
  if (!PassesFeatureGate()) return;
  const std::string popup = PopupName("FriendAdd", inGame);
  // The profile is captured by value, as the caller's object may be gone when the picture arrives.
  _images.DownloadImage(profile.pictureUrl, ImageFolderName, _lifetime.Guard([this, popup, profile](Sprite picture) {
    _popups.ShowModalScreen(popup, /*enqueue=*/false, UserProfileParams{.Profile = profile, .Picture = picture});
  }),
                        /*caching=*/true, /*cleanDownload=*/true);
}

// Does nothing when no popup is registered. It only starts the closing; the popup itself reports
// when it has been destroyed.
void UserProfileService::CloseLastOpenedProfile() {
  if (_current) _current->StartClosing();
}

}  // namespace vorlix
