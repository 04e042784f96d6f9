#include "platform/tcp/MainLoop.h"

#include <QCoreApplication>
#include <QTimer>
#include <csignal>

namespace vorlix {
namespace {

volatile std::sig_atomic_t stopRequested = 0;

}  // namespace

int RunMainLoop(FrameLoop& loop) {
  stopRequested = 0;
  for (const int signal : {SIGTERM, SIGINT}) std::signal(signal, [](int) { stopRequested = 1; });

  QTimer frames;
  frames.setTimerType(Qt::PreciseTimer);
  QObject::connect(&frames, &QTimer::timeout, [&] {
    stopRequested ? QCoreApplication::exit() : loop.Step();
    if (const int interval = 1000 / loop.TargetFrameRate(); interval != frames.interval()) frames.setInterval(interval);
  });
  frames.start();
  return QCoreApplication::exec();
}

}  // namespace vorlix
