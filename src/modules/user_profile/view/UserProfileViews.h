// A player's profile popup: picture, avatar, name, level, statistics and best hand, with the chat mute.
#pragma once

#include "modules/cards/view/CardViews.h"
#include "modules/user_profile/IUserProfileService.h"
#include "modules/user_profile/UserProfileParams.h"
#include "ostrel/screens/view/PopupScreenView.h"

namespace vorlix {

class IAvatarService;
class IChatService;
class IFriendsService;
class IUserModel;

class UserProfilePopupView : public PopupScreenView, public IUserProfilePopup {
  Q_OBJECT
  WIRED(QQuickItem*, avatarParent)
  WIRED_LIST(vorlix::CardFaceView, bestHandCards)
  SHOWN(QString, nickname, {})
  SHOWN(QString, level, {})
  SHOWN(QString, avatarName, {})
  SHOWN(QString, playerSince, {})
  SHOWN(QString, handsWonPlayed, {})
  SHOWN(QString, largestPotWon, {})
  SHOWN(QString, highestChipLevel, {})
  SHOWN(QString, tournamentWinnings, {})
  SHOWN(QString, sngWins, {})
  /// Until a hand is won at a showdown, a line says so in place of the cards.
  SHOWN(bool, hasBestHand, false)
  SHOWN(QUrl, picture, {})
  SHOWN(bool, friendButtonsShown, false)
  SHOWN(bool, chatButtonsShown, false)
  SHOWN(bool, muted, false)
  /// The player's own profile, which offers the bonus sign-up.
  SHOWN(bool, isMine, false)

public:
  /// Takes a `UserProfileParams`.
  void SetParams(const std::any& paramsObject) override;
  Q_INVOKABLE void GoToScreen(const QString& id);
  Q_INVOKABLE void SetupFriend(bool add);
  Q_INVOKABLE void SetupUserChat(bool mute);

  const std::string& ShownUserId() const override { return UserId; }
  void StartClosing() override { StartClosePopup(); }

  std::string UserId;

protected:
  void Inject(Container& container) override;
  void Start() override;
  void OnDestroy() override;

private:
  void Fill(const IKstUser& user);
  void Fill(const PokerUserProfileDTO& profile);
  void ShowAvatar(const std::string& avatarId, const std::string& name);
  void ShowStats(std::int64_t won, std::int64_t played, std::int64_t pot, std::int64_t chips, std::int64_t tournaments,
                 std::int64_t sng, const std::string& bestHand);

  Container* _services = nullptr;
  IUserProfileService* _profiles = nullptr;
  IChatService* _chat = nullptr;
  Subscription _avatar;
  Subscription _profileUpdates;
};

/// Opens the player's own profile from a button.
class MyUserProfileView : public Component {
  Q_OBJECT
  TUNED(bool, inGame, false)

public:
  Q_INVOKABLE void OnButtonClicked();

protected:
  void Inject(Container& container) override { _profiles = &container.Get<IUserProfileService>(); }

private:
  IUserProfileService* _profiles = nullptr;
};

}  // namespace vorlix
