// A log for chasing a fault at the table, which the debug panel switches on.
#pragma once

#include <fmt/format.h>

#include "platform/runtime/Console.h"

namespace vorlix {

struct VerboseLog {
  bool Enabled = false;

  void Log(std::string_view message, std::string_view tag, std::string_view tagColor) const {
    if (Enabled) Console::LogWarning(fmt::format("<color={}>VL > {} </color>{}", tagColor, tag, message));
  }
};

}  // namespace vorlix
