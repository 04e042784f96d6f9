/*
 * Keeps one Qt application for the whole test process and couples it to a frame loop. The first
 * driver object creates the application and later ones reuse it. Each subscribes its own loop's
 * input phase, where queued calls are delivered, animations advance by the loop's unscaled time
 * and deferred deletions run, in that order.
 */
#include "tests/harness/QtForTests.h"

#include <QAnimationDriver>
#include <QGuiApplication>
#include <QTimer>

#include "platform/runtime/Console.h"

namespace vorlix {
namespace {

class SteppedAnimations final : public QAnimationDriver {
public:
  // Only the reported value is rounded, so errors do not add up: three steps of 16.6 ms report 50,
  // not 51.
  qint64 elapsed() const override { return std::chrono::round<std::chrono::milliseconds>(_elapsed).count(); }

  void Advance(Seconds time) {
    if (!isRunning()) return;
    _elapsed += time;
    advance();
  }

private:
  void start() override {
    _elapsed = {};
    QAnimationDriver::start();
  }

  Seconds _elapsed{};
};

struct RunningQt {
  RunningQt() { animations.install(); }

  // QGuiApplication keeps a reference to argc and the pointers in argv, so these members must
  // precede it and live as long.
  int argc = 1;
  char name[16] = "vorlix-tests";
  char* argv[2] = {name, nullptr};
  QGuiApplication application{argc, argv};
  SteppedAnimations animations;
};

std::unique_ptr<RunningQt> qt;

}  // namespace

QtForTests::QtForTests(FrameLoop& loop) : _loop(loop) {
  if (!qt) {
    // The platform plugin is chosen while the application is constructed, so these variables must
    // be set before that.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
    qputenv("QT_NO_GLIB", "1");
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& message) {
      Console::LogWarning(message.toStdString());
    });
    qt = std::make_unique<RunningQt>();
  }
  // Only posted events: Qt's own timers run in real time, and one of them would draw every frame.
  _frames = loop.On(Phase::Input, [&loop] {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
    qt->animations.Advance(loop.UnscaledDeltaTime());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  });
}

bool QtForTests::RunInRealTimeUntil(const std::function<bool()>& condition, Seconds limit) {
  constexpr auto FrameTime = 2ms;
  QTimer wakeUp;
  wakeUp.start(FrameTime);
  auto* const stepped = dynamic_cast<SteppedClock*>(&_loop.Clock());
  for (const SystemClock wall; !condition(); _loop.Step()) {
    if (wall.RealTime() > limit) return false;
    // This blocks until an event comes; the 2 ms timer guarantees one, so the condition and limit
    // are checked even when the sockets are silent.
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    if (stepped) stepped->Advance(FrameTime);
  }
  return true;
}

void QtForTests::Shutdown() {
  qt.reset();
}

}  // namespace vorlix
