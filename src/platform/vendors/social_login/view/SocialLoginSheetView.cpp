/*
 * Asks the player to accept, cancel or fail a test login: Ask fills the displayed properties and
 * keeps the callback, and each choice ends in Answer, which removes the sheet.
 */
#include "platform/vendors/social_login/view/SocialLoginSheetView.h"

#include "platform/runtime/Application.h"
#include "platform/runtime/Console.h"
#include "platform/scene/Scene.h"

namespace vorlix {

void SocialLoginSheetView::Ask(const std::string& userId, const std::vector<std::string>& wanted,
                               Callback<const SocialLoginResult&> answer) {
  QStringList names;
  for (const std::string& permission : wanted) names.push_back(ToQt(permission));
  accountId = userId;
  permissions = names;
  _answer = std::move(answer);
}

// Late, so that whatever the cancellation uncovers does not hear the same key press.
void SocialLoginSheetView::LateUpdate() {
  if (GetScene().Services().Get<Application>().BackKeyDown()) Cancel();
}

void SocialLoginSheetView::Answer(const SocialLoginResult& result) {
  Destroy();
  // The callback is taken out before it runs, so a second answer cannot reach the caller.
  RunIsolated([&] { Call(std::exchange(_answer, {}), result); });
}

}  // namespace vorlix
