// A popup service for tests that shows nothing: a test's own fake overrides only what it notes.
#pragma once

#include "ostrel/screens/IPopupService.h"

namespace vorlix {

class QuietPopups : public IPopupService {
  using Text = const std::string&;

public:
  void ShowMessageDialog(Text, Text, Text, Action, Action, bool) override {}
  void ShowYesNoDialog(Text, Text, Text, Text, Action, Action, Action, DialogOptions) override {}
  void ShowThreeOptionsDialog(Text, Text, Text, Text, Text, Action, Action, Action, Action) override {}
  void ShowContainerDialog(Text, Text, Text, QQuickItem*, Action, Action, bool, Action) override {}
  void ShowModalScreen(Text, bool, std::any, Action, bool) override {}
  void ShowUnaskedModalScreen(Text, std::any, Action, bool) override {}
  Subscription HoldUnasked() override { return {}; }
  void ShowInputDialog(Text, Text, Text, Text, Text, QQuickItem*, Action, Action, Callback<Text>, Action,
                       Action) override {}
  void CloseAllModalScreens() override {}
};

}  // namespace vorlix
