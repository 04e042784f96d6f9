// A request's head of many tiny lines, trickled a byte at a time into the host over a real socket, beside the same
// bytes sent at once: the host's time per byte must not grow with the head's size.
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <QCoreApplication>
#include <QTcpSocket>

#include "platform/runtime/Time.h"
#include "platform/tcp/TcpHost.h"

namespace vorlix {
namespace {

class Nothing final : public IServer {
public:
  HttpResponse Handle(const HttpRequest&) override { return {.Status = 200}; }
};

QCoreApplication& Application() {
  static int argc = 1;
  static char name[] = "bench";
  static char* argv[] = {name, nullptr};
  static QCoreApplication application(argc, argv);
  return application;
}

struct Host {
  Host() { host.Serve(server); }

  /// Before the host, whose sockets need it.
  QCoreApplication& application = Application();
  SystemClock clock;
  FrameLoop loop{clock};
  Nothing server;
  // The bound on lines is lifted, so that the head is as long as its bytes allow.
  TcpHost host{loop, 0, {.RequestHead = 1 << 20, .HeadLines = 1 << 20}};
};

std::string HeadOf(std::int64_t size) {
  std::string head = "GET / HTTP/1.1\r\n";
  while (std::ssize(head) < size - 2) head += "a:\r\n";
  return head + "\r\n";
}

/// The time from the first byte to the answer, with the bytes sent in pieces of that size, each read by the host
/// before the next goes.
Seconds Send(Host& host, const std::string& head, std::size_t piece) {
  QTcpSocket client;
  client.connectToHost(QHostAddress::LocalHost, static_cast<quint16>(host.host.Port()));
  client.waitForConnected();
  client.setSocketOption(QAbstractSocket::LowDelayOption, 1);
  QCoreApplication::processEvents();
  const auto start = std::chrono::steady_clock::now();
  for (std::size_t at = 0; at < head.size(); at += piece) {
    client.write(head.data() + at, static_cast<qint64>(std::min(piece, head.size() - at)));
    client.flush();
    QCoreApplication::processEvents();
  }
  while (client.bytesAvailable() == 0 && client.state() == QAbstractSocket::ConnectedState) {
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
    client.waitForReadyRead(0);
  }
  const Seconds took = std::chrono::steady_clock::now() - start;
  if (!client.readAll().startsWith("HTTP/1.1 200")) throw std::runtime_error("The head was not answered");
  return took;
}

void TrickledHead(benchmark::State& state) {
  static Host host;
  const std::string head = HeadOf(state.range(0));
  Seconds best = Seconds::max();
  Seconds bestWhole = Seconds::max();
  for (auto _ : state) {
    const Seconds trickled = Send(host, head, 1);
    state.SetIterationTime(trickled.count());
    best = std::min(best, trickled);
    bestWhole = std::min(bestWhole, Send(host, head, head.size()));
  }
  state.counters["us_per_byte"] = best / 1us / static_cast<double>(head.size());
  state.counters["whole_us"] = bestWhole / 1us;
}

BENCHMARK(TrickledHead)
    ->Arg(8 << 10)
    ->Arg(16 << 10)
    ->Arg(32 << 10)
    ->Arg(64 << 10)
    ->UseManualTime()
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vorlix
