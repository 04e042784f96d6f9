/*
 * Lets the player enter a nickname and an e-mail address, checks them and saves them to the
 * profile on the server. Ending an entry checks that field alone and saves a changed value at once
 * through `Save`, while `SignUp` checks both as they stand and sends them in a single request.
 * Both paths report through `Mark`, which sets the flags and colours on screen. Replies come
 * later, so what touches the view runs under `_lifetime`, and the spinner is hidden outside it.
 */
#include "modules/user_profile/view/BonusSignUpView.h"

#include <algorithm>
#include <optional>

#include "modules/account/KstUser.h"
#include "ostrel/authentication/IAuthenticationService.h"
#include "ostrel/authentication/IUserService.h"
#include "ostrel/logging/OrlundLog.h"
#include "ostrel/screens/IPopupService.h"
#include "ostrel/screens/IScreenManager.h"
#include "ostrel/utils/EmailValidator.h"
#include "platform/runtime/Console.h"

namespace vorlix {
namespace {

constexpr CrashAnalyticsFlow BonusSignUpFlow{"BONUS_SIGN_UP"};
constexpr char BlockedWord[] = "shit";

// An empty text counts as blank too, because `all_of` holds for an empty range. The character is
// taken as unsigned, since `isspace` is undefined for most negative values.
bool IsBlank(const std::string& text) {
  return std::ranges::all_of(text, [](unsigned char c) { return std::isspace(c); });
}

std::string Lowered(std::string text) {
  std::ranges::transform(text, text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

}  // namespace

void BonusSignUpView::Inject(Container& container) {
  PopupScreenView::Inject(container);
  _popups = &container.Get<IPopupService>();
  _users = &container.Get<IUserService>();
  _authentication = &container.Get<IAuthenticationService>();
  _screens = &container.Get<IScreenManager>();
  nicknameValid = nicknameInvalid = emailValid = emailInvalid = false;
  nicknameColor = emailColor = normalColor;
  // A field is checked when its entry ends.
  _subscriptions += nicknameField->Submitted.Subscribe([this](const std::string& text) { CheckNickname(ToQt(text)); });
  _subscriptions += emailField->Submitted.Subscribe([this](const std::string& text) { CheckEmail(ToQt(text)); });
}

void BonusSignUpView::Start() {
  PopupScreenView::Start();
  OnClick(closeButton, [this] { StartClosePopup(); });
  OrlundLog::BeginUserFlow(BonusSignUpFlow);
  if (const std::string nickname = StoredNickname(); !IsBlank(nickname)) nicknameField->text = ToQt(nickname);
  if (const std::string email = StoredEmail(); !IsBlank(email)) emailField->text = ToQt(email);
}

void BonusSignUpView::OnDestroy() {
  PopupScreenView::OnDestroy();
  OrlundLog::EndUserFlow(BonusSignUpFlow);
}

std::string BonusSignUpView::StoredNickname() const {
  // A user of another type has no nickname here: the cast gives null and the result is empty.
  const auto* const user = dynamic_cast<const IKstUser*>(&_users->UserModel().User());
  return user ? user->Nickname() : "";
}

std::string BonusSignUpView::StoredEmail() const {
  const auto* const user = dynamic_cast<const IKstUser*>(&_users->UserModel().User());
  return user ? user->BonusEmail() : "";
}

std::optional<std::string> BonusSignUpView::NicknameProblem(const std::string& nickname) const {
  // Length is counted in the UTF-16 units of the `QString`, not in bytes: "éé" takes 4 bytes in
  // UTF-8 but counts as 2, so it is too short for the default minimum of 3.
  if (static_cast<int>(QString::fromStdString(nickname).size()) < minNicknameLength) return "Username is too short.";
  // The word is found in any letter case and inside longer names. A name that is already stored is
  // exempt, so its owner can still save the e-mail address.
  if (nickname != StoredNickname() && Lowered(nickname).find(BlockedWord) != std::string::npos) {
    return "Username has profanity.";
  }
  return std::nullopt;
}

std::optional<std::string> BonusSignUpView::EmailProblem(const std::string& email) {
  if (email.empty() || !EmailValidator::CheckEmail(email)) return "Invalid email.";
  return std::nullopt;
}

void BonusSignUpView::SignUp() {
  OrlundLog::LeaveBreadcrumbTrail();
  // Reads the fields again instead of relying on earlier marks, because an entry may have changed
  // since. The nickname goes first, and the first problem ends the attempt, so at most one of
  // these dialogs opens.
  const std::string nickname = nicknameField->Text();
  const std::string email = emailField->Text();
  if (const auto problem = NicknameProblem(nickname)) {
    _popups->ShowMessageDialog("Error changing username", *problem, "OK");
    return Mark(Field::Nickname, false);
  }
  if (const auto problem = EmailProblem(email)) {
    _popups->ShowMessageDialog("Error changing email", *problem, "OK");
    return Mark(Field::Email, false);
  }
  _screens->ShowSpinner();
  _authentication->UpdateProfile(
      _users->UserModel(), Json{{KstUser::Attributes::Nickname, nickname}, {KstUser::Attributes::BonusEmailKey, email}},
      [&screens = *_screens, signedUp = _lifetime.Guard([this, email] {
        // `email` is captured by value, since the local is gone when the reply arrives.
        Mark(Field::Nickname, true);
        Mark(Field::Email, true);
        _popups->ShowMessageDialog("You're signed up!", "Your bonus chips will come to " + email + ".", "OK");
        StartClosePopup();
      })] {
        screens.HideSpinner();
        signedUp();
      },
      [&screens = *_screens, failed = _lifetime.Guard([this] {
        // The failure doesn't say which value was refused, so neither field is marked.
        _popups->ShowMessageDialog("Error signing up", "Update server has failed.", "OK");
      })] {
        screens.HideSpinner();
        failed();
      });
}

void BonusSignUpView::CheckNickname(const QString& typed) {
  const std::string nickname = typed.toStdString();
  OrlundLog::LeaveBreadcrumbTrail("Nickname: " + nickname);
  // Clearing the field undoes the edit: the stored nickname comes back and nothing is sent.
  if (nickname.empty()) {
    nicknameField->text = ToQt(StoredNickname());
    nicknameColor = normalColor;
    return;
  }
  if (static_cast<int>(QString::fromStdString(nickname).size()) < minNicknameLength) {
    _popups->ShowMessageDialog("Error changing username", "Username is too short.", "OK");
    return Mark(Field::Nickname, false);
  }
  // An unchanged name needs no request. This stands before the word check, so that a stored name
  // passes, as in `NicknameProblem`.
  if (nickname == StoredNickname()) return Mark(Field::Nickname, true);
  if (Lowered(nickname).find(BlockedWord) != std::string::npos) {
    _popups->ShowMessageDialog("Error changing username", "Username has profanity.", "OK");
    return Mark(Field::Nickname, false);
  }
  Save(Field::Nickname, KstUser::Attributes::Nickname, nickname, "Error changing nickname");
}

void BonusSignUpView::CheckEmail(const QString& typed) {
  const std::string email = typed.toStdString();
  OrlundLog::LeaveBreadcrumbTrail("Email: " + email);
  if (email.empty()) {
    _popups->ShowMessageDialog("Error changing email", "Invalid email.", "OK");
    Mark(Field::Email, false);
    // Has to follow `Mark`, which would otherwise leave the restored address in the invalid
    // colour.
    emailColor = normalColor;
    emailField->text = ToQt(StoredEmail());
    return;
  }
  if (email == StoredEmail()) return Mark(Field::Email, true);
  if (!EmailValidator::CheckEmail(email)) {
    _popups->ShowMessageDialog("Error changing email", "Invalid email.", "OK");
    return Mark(Field::Email, false);
  }
  Save(Field::Email, KstUser::Attributes::BonusEmailKey, email, "Error changing email");
}

// `failureTitle` is kept as a bare pointer until the reply, so it must outlive the request; the
// callers pass string literals.
void BonusSignUpView::Save(Field field, const char* key, const std::string& value, const char* failureTitle) {
  _screens->ShowSpinner();
  // The spinner goes even when the popup has closed meanwhile.
  _authentication->UpdateProfile(
      _users->UserModel(), Json{{key, value}},
      [&screens = *_screens, marked = _lifetime.Guard([this, field] { Mark(field, true); })] {
        screens.HideSpinner();
        marked();
      },
      [&screens = *_screens, failed = _lifetime.Guard([this, field, failureTitle] {
        Mark(field, false);
        _popups->ShowMessageDialog(failureTitle, "Update server has failed.", "OK");
      })] {
        screens.HideSpinner();
        failed();
      });
}

// Keeps exactly one of the field's two flags set, so that the check and the cross can't show
// together.
void BonusSignUpView::Mark(Field field, bool valid) {
  const QColor& color = valid ? validColor : invalidColor;
  if (field == Field::Nickname) {
    nicknameValid = valid;
    nicknameInvalid = !valid;
    nicknameColor = color;
  } else {
    emailValid = valid;
    emailInvalid = !valid;
    emailColor = color;
  }
}

void BonusSignUpView::OnFbLoginClicked() {
  OrlundLog::LeaveBreadcrumbTrail();
  // Converting again would restart the app while it is still loading the dashboard after the first conversion.
  if (!_users->UserModel().User().HasFacebook()) return _users->ConvertGuestToFacebook();
  _popups->ShowMessageDialog("Facebook Upgrade", "This account is already linked to facebook", "OK");
}

}  // namespace vorlix
