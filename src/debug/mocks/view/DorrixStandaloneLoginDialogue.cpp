#include "debug/mocks/view/DorrixStandaloneLoginDialogue.h"

#include "dorrix/core/DorrixResult.h"
#include "platform/scene/Scene.h"
#include "platform/storage/Preferences.h"

namespace vorlix {

void DorrixStandaloneLoginDialogue::Inject(Container& container) {
  _preferences = &container.Get<Preferences>();
}

void DorrixStandaloneLoginDialogue::Start() {
  numberField->text = _preferences->GetString(PLAYER_PREFS_KEY, std::string(DEFAULT_USER_NUMBER));
  _subscriptions += loginButton->Clicked.Subscribe([this] { Proceed(numberField->Text()); });
  for (int number = TEST_USER_COUNT_BASE; number <= TEST_USER_COUNT; ++number) {
    auto& button = GetScene().Instantiate<Button>(*numberButtonTemplate, numberList);
    button.text = QString::number(number);
    _subscriptions += button.Clicked.Subscribe([this, number] { Proceed(std::to_string(number)); });
  }
}

void DorrixStandaloneLoginDialogue::Proceed(const std::string& number) {
  if (!isGuiEnabled) return;
  isGuiEnabled = false;
  errorMessage = QString();
  _preferences->SetString(PLAYER_PREFS_KEY, number);
  _preferences->Save();
  LoginPressed.Raise(std::string(TEST_USER_PREFIX) + number);
}

void DorrixStandaloneLoginDialogue::ShowError(const dorrix::DorrixError& dorrixErrorMessage) {
  isGuiEnabled = true;
  errorMessage = std::to_string(dorrixErrorMessage.code) + " - " + dorrixErrorMessage.message.value_or("");
}

}  // namespace vorlix
