// The release game in a real window, as a returning player sees it: its launch beside an empty Qt Quick window's first
// frame, and its processor use when left alone beside a window that animates one item (on the first start's terms
// too, and at a table where hands go on); each in a fresh process, in turn. Without a display it starts itself again
// under xvfb-run.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <cstring>
#include <fstream>
#include <sstream>
#include <thread>

#include "bench/BareParse.h"
#include "bench/ReturningPlayer.h"
#include "platform/scene/Stage.h"

extern char** environ;

namespace vorlix {
namespace {

constexpr std::string_view EmptyWindowOption = "--empty-window";
constexpr std::string_view AnimatedWindowOption = "--animated-window";
constexpr std::string_view FirstFrame = "First frame drawn";
constexpr std::string_view DashboardShown = "[LOADING_DASHBOARD] - ENDED";
constexpr std::string_view DailyBonusGone = "[DAILY_BONUS] - ENDED";
constexpr std::string_view LobbyShown = "[SELECT_YOUR_STAKES] - BEGAN";
constexpr std::string_view ShopShown = "[SHOPPING] - BEGAN";
constexpr std::string_view ShopGone = "[SHOPPING] - ENDED";
constexpr std::string_view TermsShown = "[TERMS_OF_SERVICE] - BEGAN";
constexpr std::string_view TableShown = "[ROOM_SESSION] - BEGAN";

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

/// The yardstick of processor use, in a process of its own: a Qt Quick window of the game's size, on the game's render
/// loop, in which one small item turns all the time.
int ShowAnimatedWindow(int argc, char** argv) {
  qputenv("QSG_RENDER_LOOP", "basic");
  const QGuiApplication application(argc, argv);
  QQmlEngine engine;
  QQmlComponent spinner(&engine);
  spinner.setData(
      "import QtQuick\nRectangle { width: 40; height: 40; color: \"gold\"\n"
      "  RotationAnimation on rotation { from: 0; to: 360; duration: 1000; loops: Animation.Infinite } }",
      {});
  QQuickWindow window;
  window.setTitle("Yardstick");
  window.resize(Stage::DesignSize);
  const std::unique_ptr<QObject> item(spinner.create());
  qobject_cast<QQuickItem*>(item.get())->setParentItem(window.contentItem());
  QObject::connect(&window, &QQuickWindow::frameSwapped, &window, [] {
    static bool first = true;
    if (std::exchange(first, false)) fmt::print(stderr, "{}\n", FirstFrame);
  });
  window.show();
  return QGuiApplication::exec();
}

/// Runs a command to its end; throws when it fails.
void RunCommand(const std::vector<std::string>& arguments) {
  std::vector<char*> argv;
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  pid_t child = 0;
  if (posix_spawnp(&child, argv.front(), nullptr, nullptr, argv.data(), environ) != 0) {
    throw std::runtime_error("Cannot start " + arguments.front());
  }
  int status = 0;
  waitpid(child, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) throw std::runtime_error(arguments.front() + " failed");
}

/// A program with its standard error in a file, from its start until the object goes; then it is stopped.
class RunningProgram {
public:
  RunningProgram(const std::vector<std::string>& arguments, std::filesystem::path log) : _log(std::move(log)) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, _log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    std::vector<char*> argv;
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    const int failed = posix_spawn(&_pid, argv.front(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (failed != 0) throw std::runtime_error("Cannot start " + arguments.front() + ": " + std::strerror(failed));
  }
  RunningProgram(const RunningProgram&) = delete;
  RunningProgram& operator=(const RunningProgram&) = delete;
  ~RunningProgram() {
    kill(_pid, SIGTERM);
    waitpid(_pid, nullptr, 0);
  }

  /// Waits for a line that holds `line`, written since the last one waited for.
  void WaitForLine(std::string_view line) {
    for (const auto limit = std::chrono::steady_clock::now() + std::chrono::minutes(1);
         std::chrono::steady_clock::now() < limit; std::this_thread::sleep_for(20ms)) {
      std::ifstream file(_log);
      file.seekg(static_cast<std::streamoff>(_read));
      const std::string written{std::istreambuf_iterator<char>(file), {}};
      if (const auto found = written.find(line); found != std::string::npos) {
        _read += found + line.size();
        return;
      }
    }
    throw std::runtime_error("The program did not write \"" + std::string(line) + "\" within a minute");
  }

  /// Its share of one core over the next `span`, all its threads together (the rasteriser's as well).
  double CoreShare(Seconds span) const {
    const Seconds before = ProcessorTime();
    std::this_thread::sleep_for(span);
    return (ProcessorTime() - before) / span;
  }

private:
  Seconds ProcessorTime() const {
    std::ifstream file("/proc/" + std::to_string(_pid) + "/stat");
    const std::string stat{std::istreambuf_iterator<char>(file), {}};
    // The fields after the program's name, which may hold spaces, from the third on: user time is the 14th.
    std::istringstream fields(stat.substr(stat.rfind(')') + 2));
    std::vector<std::string> values{std::istream_iterator<std::string>(fields), {}};
    if (values.size() < 13) throw std::runtime_error("The program has ended");
    const double ticks = std::stod(values[11]) + std::stod(values[12]);
    return Seconds(ticks / static_cast<double>(sysconf(_SC_CLK_TCK)));
  }

  std::filesystem::path _log;
  pid_t _pid = 0;
  std::size_t _read = 0;
};

/// Gives the window of that title the keyboard's focus, as a player's desktop does to the window in front.
void Focus(std::string_view title) {
  RunCommand(
      {"xdotool", "search", "--sync", "--onlyvisible", "--name", fmt::format("^{}$", title), "windowfocus", "--sync"});
}

/// A click at a point of the game's window, which fills the virtual display at its design size.
void ClickAt(QPoint point) {
  RunCommand({"xdotool", "mousemove", "--sync", std::to_string(point.x()), std::to_string(point.y()), "click", "1"});
}

/// Makes `folder` the game's data folder on a copy of the player's files.
void CopyFiles(const ReturningPlayer& player, const std::filesystem::path& folder) {
  // The driver keeps the game's files in "game" beside the sandbox's; the game's own data folder holds both.
  std::filesystem::copy(player.Path() / "game", folder, std::filesystem::copy_options::recursive);
  std::filesystem::copy(player.Path() / "sandbox", folder / "sandbox", std::filesystem::copy_options::recursive);
  std::filesystem::remove(folder / "game.lock");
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
    CopyFiles(player, round.Path());
    const ProcessRun launch = TimeUntilLine({game, "--verbose", "--data-dir", round.Path()}, DashboardShown);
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

/// How long each figure of processor use is measured.
constexpr Seconds IdleSpan = 20s;

/// Shares of one core, all threads together.
struct IdleUse {
  double yardstick = 0;
  double termsMoving = 0;
  double terms = 0;
  double moving = 0;
  double dailyBonus = 0;
  double dashboard = 0;
  double shop = 0;
  double lobby = 0;
  double table = 0;
};

/// The animated window's use, then the release game's: first on a fresh data folder, under the first start's terms,
/// left alone; then as a returning player leaves it alone on the dashboard under the day's bonus as it opens, then on
/// the dashboard, in the shop, in the stake lobby, each reached by a click, and seated at a cash table by its PLAY
/// button, where the bots play hands on and the player's turns run out. Each is measured once its endless loops have
/// had the time to come to rest, and the first start and the returning player's start also before.
IdleUse MeasureIdleUse(const ReturningPlayer& player) {
  // From a click until its loops rest, with a second for what the click set going.
  constexpr Seconds Settle = Stage::RestAfter + 1s;
  constexpr QPoint CollectButton{640, 557};
  constexpr QPoint PlayNowTile{230, 375};
  constexpr QPoint ShopButton{995, 40};
  constexpr QPoint PlayButton{905, 545};
  const std::filesystem::path program = OwnProgram().parent_path() / "vorlix-poker";
  IdleUse use;
  const TemporaryFolder logs;
  {
    RunningProgram window({OwnProgram(), std::string(AnimatedWindowOption)}, logs.Path() / "yardstick.log");
    window.WaitForLine(FirstFrame);
    Focus("Yardstick");
    std::this_thread::sleep_for(1s);
    use.yardstick = window.CoreShare(IdleSpan);
  }
  {
    const TemporaryFolder fresh;
    RunningProgram game({program, "--verbose", "--data-dir", fresh.Path()}, logs.Path() / "first-start.log");
    game.WaitForLine(TermsShown);
    Focus(Application::ProductName);
    use.termsMoving = game.CoreShare(Stage::RestAfter);
    use.terms = game.CoreShare(IdleSpan);
  }
  const TemporaryFolder round;
  CopyFiles(player, round.Path());
  RunningProgram game({program, "--verbose", "--data-dir", round.Path()}, logs.Path() / "game.log");
  game.WaitForLine(DashboardShown);
  Focus(Application::ProductName);
  use.moving = game.CoreShare(Stage::RestAfter);
  use.dailyBonus = game.CoreShare(IdleSpan);
  ClickAt(CollectButton);
  game.WaitForLine(DailyBonusGone);
  std::this_thread::sleep_for(Settle);
  use.dashboard = game.CoreShare(IdleSpan);
  ClickAt(ShopButton);
  game.WaitForLine(ShopShown);
  std::this_thread::sleep_for(Settle);
  use.shop = game.CoreShare(IdleSpan);
  RunCommand({"xdotool", "key", "Escape"});
  game.WaitForLine(ShopGone);
  std::this_thread::sleep_for(1s);
  ClickAt(PlayNowTile);
  game.WaitForLine(LobbyShown);
  std::this_thread::sleep_for(Settle);
  use.lobby = game.CoreShare(IdleSpan);
  ClickAt(PlayButton);
  game.WaitForLine(TableShown);
  std::this_thread::sleep_for(Settle);
  use.table = game.CoreShare(IdleSpan);
  return use;
}

/// The release game left alone, beside a window that animates one item, in a real window. The first start's terms
/// may cost no more than the animated window, a table where hands go on twice as much, the other screens twice.
void IdleInARealWindow(benchmark::State& state) {
  const ReturningPlayer player;
  IdleUse use;
  for (auto _ : state) {
    // Caught here, so that the programs that it started are stopped on the way out.
    try {
      use = MeasureIdleUse(player);
    } catch (const std::exception& failure) {
      return state.SkipWithError(failure.what());
    }
    state.SetIterationTime(IdleSpan.count());
  }
  const double worst = std::max({use.dailyBonus, use.dashboard, use.shop, use.lobby});
  state.counters["animated_window_core_percent"] = use.yardstick * 100;
  state.counters["terms_first_seconds_core_percent"] = use.termsMoving * 100;
  state.counters["terms_core_percent"] = use.terms * 100;
  state.counters["first_seconds_core_percent"] = use.moving * 100;
  state.counters["daily_bonus_core_percent"] = use.dailyBonus * 100;
  state.counters["dashboard_core_percent"] = use.dashboard * 100;
  state.counters["shop_core_percent"] = use.shop * 100;
  state.counters["lobby_core_percent"] = use.lobby * 100;
  state.counters["table_core_percent"] = use.table * 100;
  state.counters["terms_times_animated_window"] = use.terms / use.yardstick;
  state.counters["table_times_animated_window"] = use.table / use.yardstick;
  state.counters["times_animated_window"] = worst / use.yardstick;
  const bool met = use.terms <= use.yardstick && use.table <= 2 * use.yardstick && worst <= 2 * use.yardstick;
  state.SetLabel(met ? "meets the animated window on the terms, twice it at the table and elsewhere"
                     : "MISSES the animated window on the terms, or twice it at the table or elsewhere");
}

BENCHMARK(IdleInARealWindow)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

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
  if (argc == 2 && argv[1] == vorlix::AnimatedWindowOption) return vorlix::ShowAnimatedWindow(argc, argv);
  if (!std::getenv("DISPLAY")) vorlix::RunUnderVirtualDisplay(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
