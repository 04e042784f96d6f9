// Opens players' profile popups.
#pragma once

#include <string>

#include "modules/poker/MatchMessages.h"

namespace vorlix {

/// What the service needs of an open profile popup.
class IUserProfilePopup {
public:
  virtual ~IUserProfilePopup() = default;

  virtual const std::string& ShownUserId() const = 0;
  virtual void StartClosing() = 0;
};

/// `inGame` is true at a table and false in the lobby screens.
class IUserProfileService {
public:
  virtual ~IUserProfileService() = default;

  virtual void OpenMyProfile(bool inGame) = 0;
  virtual void OpenFriendProfile(bool inGame, const std::string& userId) = 0;
  virtual void OpenUserProfile(bool inGame, const std::string& userId) = 0;
  /// From the public profile that the match server sends with a seat.
  virtual void OpenProfile(bool inGame, const PokerUserProfileDTO& profile) = 0;

  /// The popup that last received its parameters; null once it has been destroyed, which it says itself.
  virtual IUserProfilePopup* CurrentUserProfileOpened() const = 0;
  virtual void SetCurrentUserProfileOpened(IUserProfilePopup* popup) = 0;
};

}  // namespace vorlix
