// The Qt application of a test program: offscreen, drawn in software, with animations on the test's clock.
#pragma once

#include "platform/runtime/FrameLoop.h"

namespace vorlix {

class QtForTests {
public:
  /// Starts Qt unless it is running. From now on each frame of the loop also moves QML's animations and timers on.
  explicit QtForTests(FrameLoop& loop);

  /// Steps the loop and Qt in real time until the condition holds, for the few tests that use real sockets. False when
  /// it did not hold within the limit.
  [[nodiscard]] bool RunInRealTimeUntil(const std::function<bool()>& condition, Seconds limit = 60s);

  /// Called by the test program's main.
  static void Shutdown();

private:
  FrameLoop& _loop;
  Subscription _frames;
};

}  // namespace vorlix
