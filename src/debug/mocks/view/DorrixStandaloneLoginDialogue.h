// A full-screen picker of numbered test users, for scenes that log a tester in without the real login flow. Its owner
// creates it, logs in the user that `LoginPressed` names, and calls `ShowError` or `Remove`.
#pragma once

#include "platform/scene/Widgets.h"

namespace vorlix {

class Preferences;

namespace dorrix {
struct DorrixError;
}

class DorrixStandaloneLoginDialogue : public Component {
  Q_OBJECT
  WIRED(vorlix::InputField*, numberField)
  WIRED(vorlix::Button*, loginButton)
  WIRED(QQmlComponent*, numberButtonTemplate)
  WIRED(QQuickItem*, numberList)
  Q_PROPERTY(int fontSize MEMBER FONT_SIZE CONSTANT)
  /// Whether the controls take input: not from a choice until the owner shows an error.
  SHOWN(bool, isGuiEnabled, true)
  SHOWN(QString, errorMessage, {})

public:
  /// The numbers that have a button of their own; any other can be typed.
  static constexpr int TEST_USER_COUNT_BASE = 1;
  static constexpr int TEST_USER_COUNT = 50;
  static constexpr int FONT_SIZE = 16;
  static constexpr std::string_view TEST_USER_PREFIX = "test-user-";
  static constexpr std::string_view PLAYER_PREFS_KEY = "DorrixStandaloneUserNumber";
  static constexpr std::string_view DEFAULT_USER_NUMBER = "1000";

  /// The chosen test user's name, "test-user-" and the number.
  Event<const std::string&> LoginPressed;

  /// Takes input again, and shows the error until the next choice.
  void ShowError(const dorrix::DorrixError& dorrixErrorMessage);
  void Remove() { Destroy(); }

protected:
  void Inject(Container& container) override;
  void Start() override;

private:
  /// Ignored while the controls take no input.
  void Proceed(const std::string& number);

  Preferences* _preferences = nullptr;
};

}  // namespace vorlix
