// The console under test: every line is kept, printed when the test fails, and a fault fails the test.
#pragma once

#include <string>
#include <vector>

#include "platform/runtime/Console.h"

namespace vorlix {

class TestLog {
public:
  struct Line {
    LogType Type;
    std::string Text;
  };

  /// What the running test has logged so far.
  static const std::vector<Line>& Lines();
  /// How many of those lines contain the text.
  static int Count(std::string_view text);
  static bool Contains(std::string_view text) { return Count(text) > 0; }

  /// Announces that an escaped exception or a QML warning with this text is part of the test. It then has to come.
  static void ExpectFault(std::string text);

  static void InstallInTestRunner();
};

}  // namespace vorlix
