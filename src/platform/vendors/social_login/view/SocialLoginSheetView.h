// The sheet of the local social login. The game supplies its look.
#pragma once

#include "platform/scene/Component.h"
#include "platform/vendors/social_login/ISocialLogin.h"

namespace vorlix {

class SocialLoginSheetView : public Component {
  Q_OBJECT
  SHOWN(QString, accountId, {})
  SHOWN(QStringList, permissions, {})

public:
  /// Calls back once, and then the sheet is gone. The back key cancels.
  void Ask(const std::string& userId, const std::vector<std::string>& wanted,
           Callback<const SocialLoginResult&> answer);

  Q_INVOKABLE void Accept() { Answer({}); }
  Q_INVOKABLE void Cancel() { Answer({.Cancelled = true}); }
  Q_INVOKABLE void Fail() { Answer({.Error = "The test account refused the login"}); }

protected:
  void LateUpdate() override;

private:
  void Answer(const SocialLoginResult& result);

  Callback<const SocialLoginResult&> _answer;
};

}  // namespace vorlix
