// The signals of the settings panel.
#pragma once

#include <string>

namespace vorlix {

struct SettingsTriggeredSignal {};
struct SettingsEnteredSignal {};

struct SettingsClickedSignal {
  std::string uiElement;
  /// "clicked" for a button, the new value for a setting.
  std::string action;
};

struct SettingsClosedSignal {};

}  // namespace vorlix
