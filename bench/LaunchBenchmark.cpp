// The release game's launch in a real window, as a returning player sees it, beside an empty Qt Quick window's first
// frame; each in a fresh process, in turn. Without a display it starts itself again under xvfb-run.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>

#include <QGuiApplication>
#include <QQuickWindow>
#include <cstring>

#include "bench/BareParse.h"
#include "bench/ReturningPlayer.h"
#include "platform/scene/Stage.h"

extern char** environ;

namespace vorlix {
namespace {

constexpr std::string_view EmptyWindowOption = "--empty-window";
constexpr std::string_view FirstFrame = "First frame drawn";
constexpr std::string_view DashboardShown = "[LOADING_DASHBOARD] - ENDED";

std::filesystem::path OwnProgram() {
  return std::filesystem::read_symlink("/proc/self/exe");
}

struct ProcessRun {
  Seconds UntilLine{};
  double PeakMegabytes = 0;
};

/// Starts a program and times it from its start until it writes a line that holds `line` to its standard error; then
/// stops it. Throws when it ends, or takes a minute, before that line.
ProcessRun TimeUntilLine(const std::vector<std::string>& arguments, std::string_view line) {
  int ends[2];
  if (pipe2(ends, O_CLOEXEC) != 0) throw std::runtime_error("No pipe");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, ends[1], STDERR_FILENO);
  std::vector<char*> argv;
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);

  const auto start = std::chrono::steady_clock::now();
  pid_t child = 0;
  const int failed = posix_spawn(&child, argv.front(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  close(ends[1]);
  if (failed != 0) {
    close(ends[0]);
    throw std::runtime_error("Cannot start " + arguments.front() + ": " + std::strerror(failed));
  }

  std::optional<Seconds> seen;
  std::string pending;
  char buffer[4096];
  // A game that stops on a screen which waits for a click never writes the line.
  constexpr auto Limit = std::chrono::minutes(1);
  pollfd readable{.fd = ends[0], .events = POLLIN, .revents = 0};
  for (ssize_t got = 1; !seen && got > 0;) {
    const auto left = Limit - (std::chrono::steady_clock::now() - start);
    if (poll(&readable, 1, static_cast<int>(std::max<std::int64_t>(left / 1ms, 0))) <= 0) break;
    if ((got = read(ends[0], buffer, sizeof buffer)) <= 0) break;
    pending.append(buffer, static_cast<std::size_t>(got));
    if (pending.find(line) != std::string::npos) seen = std::chrono::steady_clock::now() - start;
    // Only the last line can still be incomplete.
    if (const auto last = pending.rfind('\n'); last != std::string::npos) pending.erase(0, last + 1);
  }
  kill(child, SIGTERM);
  // Drained, so that a game that logs on its way out never blocks on a full pipe.
  while (read(ends[0], buffer, sizeof buffer) > 0) {}
  close(ends[0]);
  int status = 0;
  rusage usage{};
  wait4(child, &status, 0, &usage);
  if (!seen) {
    throw std::runtime_error(arguments.front() + " did not write \"" + std::string(line) + "\" within a minute");
  }
  return {*seen, static_cast<double>(usage.ru_maxrss) / 1024};
}

/// The yardstick, run in a process of its own: a Qt Quick window of the game's size, on the game's render loop,
/// until its first frame is on the screen.
int ShowEmptyWindow(int argc, char** argv) {
  qputenv("QSG_RENDER_LOOP", "basic");
  const QGuiApplication application(argc, argv);
  QQuickWindow window;
  window.resize(Stage::DesignSize);
  QObject::connect(&window, &QQuickWindow::frameSwapped, &window, [] {
    fmt::print(stderr, "{}\n", FirstFrame);
    QCoreApplication::exit();
  });
  window.show();
  return QGuiApplication::exec();
}

double Median(std::vector<double> values) {
  std::ranges::sort(values);
  return values[values.size() / 2];
}

/// A returning player's launch to "[LOADING_DASHBOARD] - ENDED" in the release game, and the empty window's first
/// frame, in turn; each round starts the game on a fresh copy of the same files. Both count their medians.
void LaunchInARealWindow(benchmark::State& state) {
  const ReturningPlayer player;
  const std::filesystem::path game = OwnProgram().parent_path() / "vorlix-poker";
  std::vector<double> own;
  std::vector<double> yardstick;
  std::vector<double> ownMegabytes;
  std::vector<double> yardstickMegabytes;
  for (auto _ : state) {
    const ProcessRun empty = TimeUntilLine({OwnProgram(), std::string(EmptyWindowOption)}, FirstFrame);
    const TemporaryFolder round;
    // The driver keeps the game's files in "game" beside the sandbox's; the game's own data folder holds both.
    std::filesystem::copy(player.Path() / "game", round.Path(), std::filesystem::copy_options::recursive);
    std::filesystem::copy(player.Path() / "sandbox", round.Path() / "sandbox",
                          std::filesystem::copy_options::recursive);
    std::filesystem::remove(round.Path() / "game.lock");
    const ProcessRun launch = TimeUntilLine({game, "--data-dir", round.Path()}, DashboardShown);
    state.SetIterationTime(launch.UntilLine.count());
    own.push_back(launch.UntilLine.count());
    yardstick.push_back(empty.UntilLine.count());
    ownMegabytes.push_back(launch.PeakMegabytes);
    yardstickMegabytes.push_back(empty.PeakMegabytes);
  }
  state.counters["launch_ms"] = Median(own) * 1e3;
  state.counters["empty_window_ms"] = Median(yardstick) * 1e3;
  state.counters["times_empty_window"] = Median(own) / Median(yardstick);
  state.counters["megabytes"] = Median(ownMegabytes);
  state.counters["empty_window_megabytes"] = Median(yardstickMegabytes);
  const double times = Median(own) / Median(yardstick);
  state.SetLabel(times <= 3   ? "meets three times an empty window's first frame"
                 : times <= 4 ? "meets four times an empty window's first frame; aims at three"
                              : "MISSES four times an empty window's first frame");
}

BENCHMARK(LaunchInARealWindow)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);

/// Starts this program again under a virtual display of the game's size.
[[noreturn]] void RunUnderVirtualDisplay(int argc, char** argv) {
  std::vector<char*> arguments{const_cast<char*>("xvfb-run"), const_cast<char*>("--auto-servernum"),
                               const_cast<char*>("--server-args=-screen 0 1280x720x24")};
  const std::string self = OwnProgram();
  arguments.push_back(const_cast<char*>(self.c_str()));
  arguments.insert(arguments.end(), argv + 1, argv + argc);
  arguments.push_back(nullptr);
  execvp(arguments.front(), arguments.data());
  fmt::print(stderr, "There is no display, and xvfb-run cannot start one: {}\n", std::strerror(errno));
  std::exit(EXIT_FAILURE);
}

}  // namespace
}  // namespace vorlix

int main(int argc, char** argv) {
  if (argc == 2 && argv[1] == vorlix::EmptyWindowOption) return vorlix::ShowEmptyWindow(argc, argv);
  if (!std::getenv("DISPLAY")) vorlix::RunUnderVirtualDisplay(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
