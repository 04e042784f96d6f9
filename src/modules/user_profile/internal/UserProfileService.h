// Opens the profile popups: the player's own, another player's by id, and a seated player's from the table.
#pragma once

#include "modules/account/KstUser.h"
#include "modules/user_profile/IUserProfileService.h"
#include "ostrel/assets/IImageLoadingService.h"
#include "ostrel/authentication/IAuthenticationService.h"
#include "ostrel/feature_config/Feature.h"
#include "ostrel/screens/IPopupService.h"
#include "ostrel/screens/IScreenManager.h"

namespace vorlix {

// Knows which profile popup is open and lets other code ask for it or have it closed.
class UserProfileService final : public Feature, public IUserProfileService {
public:
  static constexpr char ImageFolderName[] = "userProfileService";

  UserProfileService(std::string isActiveKey, IPopupService& popups, IUserModel& userModel, IScreenManager& screens,
                     IAuthenticationService& authentication, IImageLoadingService& images);

  void OpenMyProfile(bool inGame) override;
  // Both calls by id share `Open`; the flag alone tells it whether the player was asked for as a
  // friend.
  void OpenFriendProfile(bool inGame, const std::string& userId) override { Open(inGame, userId, true); }
  void OpenUserProfile(bool inGame, const std::string& userId) override { Open(inGame, userId, false); }
  void OpenProfile(bool inGame, const PokerUserProfileDTO& profile) override;

  // Null when no profile popup is registered. The popup registers itself in its `SetParams` and,
  // in its `OnDestroy`, clears the entry only if it is still its own.
  IUserProfilePopup* CurrentUserProfileOpened() const override { return _current; }
  void SetCurrentUserProfileOpened(IUserProfilePopup* popup) override { _current = popup; }

private:
  bool PassesFeatureGate();
  void ShowUnavailable();
  void Open(bool inGame, const std::string& userId, bool asFriend);
  void CloseLastOpenedProfile();

  // The services are held by reference, so they must outlive this one.
  IPopupService& _popups;
  IUserModel& _userModel;
  IScreenManager& _screens;
  IAuthenticationService& _authentication;
  IImageLoadingService& _images;
  // Not owned: unless it is reset when the popup goes, callers of `CurrentUserProfileOpened` would
  // get a dangling pointer.
  IUserProfilePopup* _current = nullptr;
  Lifetime _lifetime;
};

}  // namespace vorlix
