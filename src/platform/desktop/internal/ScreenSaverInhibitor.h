// Holds the desktop session's screen saver off, through its own inhibition on the session bus.
#pragma once

#include <memory>
#include <string>

namespace vorlix {

class FrameLoop;

/// Speaks `org.freedesktop.ScreenSaver`: `Inhibit` when it is first held, `UnInhibit` with the cookie when let go or
/// destroyed. Nothing waits on the bus: the connection is made on a thread of its own, the first time that the screen
/// is held, and its outcome is posted back to the frame loop, like any answer of another thread; the calls do not wait
/// for their answers. A hold that the session grants after it was let go, or after
/// the inhibitor has gone, is ended as soon as it arrives. A session without a bus or a screen saver is logged once.
class ScreenSaverInhibitor {
public:
  static constexpr char Service[] = "org.freedesktop.ScreenSaver";
  static constexpr char Path[] = "/org/freedesktop/ScreenSaver";

  /// An empty address is the session's bus.
  explicit ScreenSaverInhibitor(FrameLoop& loop, std::string busAddress = {});
  ScreenSaverInhibitor(const ScreenSaverInhibitor&) = delete;
  ScreenSaverInhibitor& operator=(const ScreenSaverInhibitor&) = delete;
  ~ScreenSaverInhibitor();

  void Hold(bool hold);
  /// Whether the session has granted the hold and not yet been asked to end it.
  bool Granted() const;
  /// Whether it is connecting to the bus, or waiting for the session to answer.
  bool Pending() const;

  /// What a connection and its answers share; they may outlive the inhibitor.
  struct Link;

private:
  std::shared_ptr<Link> _link;
};

}  // namespace vorlix
