// Lets a second launch on the same data folder bring the running game's window to the front.
#pragma once

#include <QLocalServer>
#include <filesystem>

#include "platform/runtime/Callback.h"

namespace vorlix {

/// Listens on a socket in the data folder that only its owner may open, and calls `summoned` for each launch that
/// knocks. A folder whose path is too long for a socket gets no summons, which is logged.
class WindowSummons {
public:
  WindowSummons(const std::filesystem::path& folder, Action summoned);

  /// Knocks at the game that holds `folder`; false when none answers. Needs no event loop, nor even an application.
  static bool Summon(const std::filesystem::path& folder);

private:
  QLocalServer _server;
  Action _summoned;
};

}  // namespace vorlix
