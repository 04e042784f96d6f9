// The platform's real services, and the window.
#pragma once

#include "platform/runtime/Container.h"
#include "platform/storage/Files.h"

namespace vorlix {

class DesktopPlatform {
public:
  /// Throws a `UsageError` when there is no display, or when another game is using the same data folder; that game
  /// then brings its window to the front.
  explicit DesktopPlatform(DataFolders folders);
  ~DesktopPlatform();

  /// Binds IClock, IRandom, FrameLoop, Application, IHttpClient, IWebSocketClient, IDevice, IAudioOutput, DataFolders,
  /// Preferences and Stage. The caller adds the Settings.
  Container& Services();

  /// Opens the window and runs frames until the game quits; gives the exit status.
  int Run();

  struct Parts;

private:
  std::unique_ptr<Parts> _parts;
};

}  // namespace vorlix
