// The bonus sign-up: a nickname and an e-mail address checked and saved in the player's profile, and the social login.
#pragma once

#include <QColor>
#include <optional>

#include "ostrel/screens/view/PopupScreenView.h"
#include "platform/scene/Widgets.h"

namespace vorlix {

class IAuthenticationService;
class IPopupService;
class IScreenManager;
class IUserService;

class BonusSignUpView : public PopupScreenView {
  Q_OBJECT
  WIRED(vorlix::InputField*, emailField)
  WIRED(vorlix::InputField*, nicknameField)
  TUNED(int, minNicknameLength, 3)
  TUNED(QColor, validColor, QColor("#4fdc7b"))
  TUNED(QColor, invalidColor, QColor("#ff5d6c"))
  TUNED(QColor, normalColor, QColor("#ffffff"))
  /// The green check and the red cross of each field.
  SHOWN(bool, nicknameValid, false)
  SHOWN(bool, nicknameInvalid, false)
  SHOWN(bool, emailValid, false)
  SHOWN(bool, emailInvalid, false)
  SHOWN(QColor, nicknameColor, {})
  SHOWN(QColor, emailColor, {})

public:
  Q_INVOKABLE void CheckNickname(const QString& nickname);
  Q_INVOKABLE void CheckEmail(const QString& email);
  Q_INVOKABLE void OnFbLoginClicked();
  /// Checks both fields as they stand and saves them together; closes the popup once they are saved.
  Q_INVOKABLE void SignUp();

protected:
  void Inject(Container& container) override;
  void Start() override;
  void OnDestroy() override;

private:
  enum class Field { Nickname, Email };

  void Mark(Field field, bool valid);
  /// Why that entry cannot be saved, or nothing.
  std::optional<std::string> NicknameProblem(const std::string& nickname) const;
  static std::optional<std::string> EmailProblem(const std::string& email);
  void Save(Field field, const char* key, const std::string& value, const char* failureTitle);
  std::string StoredNickname() const;
  std::string StoredEmail() const;

  IPopupService* _popups = nullptr;
  IUserService* _users = nullptr;
  IAuthenticationService* _authentication = nullptr;
  IScreenManager* _screens = nullptr;
};

}  // namespace vorlix
