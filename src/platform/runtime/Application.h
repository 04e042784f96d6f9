// What the operating system tells the running game: pauses, focus, the back key; and the way out.
#pragma once

#include <string_view>

#include "platform/runtime/FrameLoop.h"

namespace vorlix {

class Application {
public:
  static constexpr std::string_view Version = "1.0.0";
  static constexpr std::string_view Identifier = "com.orlund.vorlixpoker";
  static constexpr std::string_view ProductName = "Vorlix Poker";

  explicit Application(FrameLoop& loop);

  FrameLoop& Loop() const { return _loop; }

  /// Minimising the window pauses the app and takes its focus; clicking another window does neither.
  Event<bool> PauseChanged;
  Event<bool> FocusChanged;
  Event<> QuitRequested;

  bool IsPaused() const { return _paused; }
  /// True throughout the one frame that follows a press of the back key.
  bool BackKeyDown() const { return _backKeyDown; }
  void Quit() { QuitRequested.Raise(); }

  /// Called by the window, or by a test. The game hears of it at the start of the next frame.
  void ReportPaused(bool paused) { _reportedPaused = paused; }
  void ReportBackKey() { _reportedBackKey = true; }

private:
  void TakeReports();

  FrameLoop& _loop;
  bool _paused = false;
  bool _reportedPaused = false;
  bool _backKeyDown = false;
  bool _reportedBackKey = false;
  Subscription _input;
};

}  // namespace vorlix
