#include "platform/tcp/MainLoop.h"

#include <QCoreApplication>
#include <QTimer>
#include <csignal>

#include "platform/runtime/ScopeExit.h"

namespace vorlix {
namespace {

volatile std::sig_atomic_t stopRequested = 0;

}  // namespace

int RunMainLoop(FrameLoop& loop) {
  stopRequested = 0;
  for (const int signal : {SIGTERM, SIGINT}) std::signal(signal, [](int) { stopRequested = 1; });

  QTimer frames;
  frames.setTimerType(Qt::PreciseTimer);
  const auto step = [&] {
    stopRequested ? QCoreApplication::exit() : loop.Step();
    // The next frame's turn comes a whole interval after this one, however this one came.
    frames.start(1000 / loop.TargetFrameRate());
  };
  QObject::connect(&frames, &QTimer::timeout, step);
  // What the network posts from Qt's event loop is handled in a frame of its own at once, not after the next drawing.
  QObject waking;
  loop.SetWake([&] { QMetaObject::invokeMethod(&waking, step, Qt::QueuedConnection); });
  const ScopeExit unwake([&] { loop.SetWake({}); });
  frames.start(1000 / loop.TargetFrameRate());
  return QCoreApplication::exec();
}

}  // namespace vorlix
