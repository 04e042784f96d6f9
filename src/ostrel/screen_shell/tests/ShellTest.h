// The shell, started, with the tests' own templates.
#pragma once

#include "tests/harness/screens/ScreenTest.h"

namespace vorlix {

class ShellTest : public ScreenTest {
public:
  ShellTest() {
    Start();
    LoadTemplates({"NotePopup", "PrizeContent", "LobbyScreen", "ShopPage", "ComposedScreen"});
  }
  ~ShellTest() override { scene.reset(); }

  /// A callback that notes its having been called.
  Action Note(std::string what) {
    return [this, what] { calls.push_back(what); };
  }
  /// Lets whatever is coming come, and whatever is going go.
  void Settle() { Run(0.6s); }

  std::vector<std::string> calls;
};

}  // namespace vorlix
