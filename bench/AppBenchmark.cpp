// The whole game on the stepped clock, without drawing, beside an empty Qt Quick window in the same run: its launch,
// its memory, its work per idle frame, and how much faster than real time it runs.
#include <unistd.h>

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <ctime>

#include "bench/BareParse.h"
#include "bench/ReturningPlayer.h"
#include "ostrel/orchestration/IOrchestrator.h"
#include "tests/journeys/GameTest.h"

namespace vorlix {
namespace {

constexpr Seconds Frame{1.0 / 60};

double ProcessorSeconds() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

/// Starts Qt unless it is running, as the game's platform does.
Seconds QtStart() {
  return TimeOf([] {
    static SteppedClock clock;
    static FrameLoop loop(clock);
    static const QtForTests qt(loop);
    return 0;
  });
}

/// An empty window, shown until its first frame has been drawn.
Seconds EmptyWindowsFirstFrame() {
  return TimeOf([] {
    QQuickWindow window;
    window.resize(Stage::DesignSize);
    window.show();
    return window.grabWindow().width();
  });
}

/// The yardstick of the launch and the memory: a fresh process that starts Qt and draws an empty window once.
ChildRun EmptyWindow() {
  return InChild([] { return QtStart() + EmptyWindowsFirstFrame(); });
}

/// The label says whether the target is met; the figure is printed either way, so that it can be followed.
void Flag(benchmark::State& state, bool met, const std::string& target) {
  state.SetLabel((met ? "meets " : "MISSES ") + target);
}

// These two run first: they fork, and a child must not inherit a running Qt.

/// Sits at a nine-seat ring table from the stake lobby, and plays hands there by checking and calling.
void PlayAtANineSeatTable(GameDriver& game, int hands) {
  game.Click("PokerRoomsTile");
  game.Click("CashGamesTile");
  game.WaitUntil("the stake lobby", [&] { return game.CanClick("PlayersButton"); });
  for (int clicks = 0; clicks < 4 && game.TextOf("PlayersButton") != "Seats 9"; ++clicks) game.Click("PlayersButton");
  game.Click("SelectYourStakesLobby/PlayButton");
  game.WaitForState(KSTState::ROOM);
  const auto dealt = [&game] {
    const auto tables = game.sandbox->TablesBackDoor().Tables();
    return tables.empty() ? 0 : tables.front().HandsDealt;
  };
  game.WaitUntil(
      "the hands",
      [&] {
        for (const char* const action : {"CheckButton", "CallButton", "AllInButton"}) {
          if (game.CanClick(action)) {
            game.Click(action);
            break;
          }
        }
        return dealt() > hands;
      },
      std::chrono::minutes(hands));
}

void PeakMemoryAtANineSeatTable(benchmark::State& state) {
  ChildRun own;
  ChildRun yardstick;
  for (auto _ : state) {
    yardstick = EmptyWindow();
    own = InChild([] {
      GameDriver game;
      game.ReachDashboard();
      PlayAtANineSeatTable(game, 10);
      return Seconds{};
    });
  }
  state.counters["megabytes"] = own.PeakMegabytes;
  state.counters["empty_window_megabytes"] = yardstick.PeakMegabytes;
  state.counters["times_empty_window"] = own.PeakMegabytes / yardstick.PeakMegabytes;
  Flag(state, own.PeakMegabytes <= 2 * yardstick.PeakMegabytes, "twice an empty window's peak");
}

/// Qt's start, and then a returning player's launch to a dashboard that takes input, in a fresh process as the
/// yardstick's: nothing of the first launch is in memory. Pauses pass on the stepped clock, so this is the work alone.
void LaunchOfAReturningPlayer(benchmark::State& state) {
  const ReturningPlayer player;
  Seconds best = Seconds::max();
  Seconds bestYardstick = Seconds::max();
  for (auto _ : state) {
    const Seconds own = InChild([&player] {
                          const Seconds qt = QtStart();
                          GameDriver game;
                          player.MoveInto(game);
                          return qt + TimeOf([&] {
                                   game.Launch();
                                   return game.RunUntil([&] { return game.IsOnUsableDashboard(); }, 120s);
                                 });
                        }).Result;
    state.SetIterationTime(own.count());
    best = std::min(best, own);
    bestYardstick = std::min(bestYardstick, EmptyWindow().Result);
  }
  state.counters["empty_window_ms"] = bestYardstick / 1ms;
  state.counters["times_empty_window"] = best / bestYardstick;
  Flag(state, best <= 3 * bestYardstick, "three times an empty window's first frame");
}

/// The least processor time of a few rounds of a minute of 60 Hz frames.
double ProcessorForAMinuteOfFrames(GameDriver& game) {
  double best = std::numeric_limits<double>::max();
  for (int round = 0; round < 3; ++round) {
    const double start = ProcessorSeconds();
    game.Step(60 * 60, Frame);
    best = std::min(best, ProcessorSeconds() - start);
  }
  return best;
}

struct RealTimeRun {
  int framesDrawn = 0;
  double processorShare = 0;
};

/// Lets the window's platform draw for a while in real time, as the game's own loop would.
RealTimeRun InRealTime(GameDriver& game, Seconds time) {
  RealTimeRun run;
  const QObject counting;
  QObject::connect(&game.stage.Window(), &QQuickWindow::afterRendering, &counting, [&run] { ++run.framesDrawn; });
  const double start = ProcessorSeconds();
  static_cast<void>(game.qt.RunInRealTimeUntil([] { return false; }, time));
  run.processorShare = (ProcessorSeconds() - start) / time.count();
  return run;
}

/// Processor time for a minute of 60 Hz frames on the dashboard, beside an empty window that animates one item; each
/// counts its best round. Then a second in real time with the window minimised, when nothing may be drawn.
void IdleDashboard(benchmark::State& state) {
  GameDriver game;
  game.ReachDashboard();
  game.Run(5s);

  QQmlEngine engine;
  QQmlComponent spinner(&engine);
  spinner.setData(
      "import QtQuick\nRectangle { width: 40; height: 40; color: \"gold\"\n"
      "  RotationAnimation on rotation { from: 0; to: 360; duration: 1000; loops: Animation.Infinite } }",
      {});
  QQuickWindow window;
  std::unique_ptr<QObject> item(spinner.create());
  qobject_cast<QQuickItem*>(item.get())->setParentItem(window.contentItem());
  window.show();

  constexpr int Frames = 3600;
  double own = 0;
  double yardstick = 0;
  RealTimeRun shown;
  RealTimeRun minimised;
  RealTimeRun restored;
  for (auto _ : state) {
    own = ProcessorForAMinuteOfFrames(game);
    state.SetIterationTime(own);

    QWindow& stage = game.stage.Window();
    shown = InRealTime(game, 1s);
    stage.showMinimized();
    minimised = InRealTime(game, 1s);
    stage.showNormal();
    restored = InRealTime(game, 0.1s);

    // The same frame loop and Qt, but with nothing in the game.
    game.Quit();
    yardstick = ProcessorForAMinuteOfFrames(game);
    game.ReachDashboard();
  }
  state.counters["cpu_ms_per_frame"] = own / Frames * 1e3;
  state.counters["times_animating_window"] = own / yardstick;
  state.counters["frames_drawn_in_a_second_shown"] = shown.framesDrawn;
  state.counters["frames_drawn_in_a_second_minimised"] = minimised.framesDrawn;
  state.counters["frames_drawn_when_restored"] = restored.framesDrawn;
  state.counters["cpu_share_shown"] = shown.processorShare;
  state.counters["cpu_share_minimised"] = minimised.processorShare;
  const bool nothingDrawn = minimised.framesDrawn == 0;
  Flag(state, own <= 2 * yardstick && nothingDrawn,
       std::string("twice an empty window that animates one item") +
           (nothingDrawn ? "; nothing drawn minimised" : "; but DRAWS while minimised"));
}

/// The work of each 60 Hz frame at a nine-seat table while hands are played, without drawing; the yardstick is a
/// quarter of the frame.
void FramesAtABusyTable(benchmark::State& state) {
  GameDriver game;
  game.ReachDashboard();
  PlayAtANineSeatTable(game, 1);
  std::vector<Seconds> frames;
  for (auto _ : state) {
    while (frames.size() < 60 * 120) {
      for (const char* const action : {"CheckButton", "CallButton"}) {
        if (game.CanClick(action)) {
          game.Click(action);
          break;
        }
      }
      for (int frame = 0; frame < 30; ++frame) frames.push_back(TimeOf([&] { return (game.Step(1, Frame), 0); }));
    }
  }
  std::ranges::sort(frames);
  const Seconds p99 = frames[frames.size() * 99 / 100];
  state.counters["p99_ms"] = p99 / 1ms;
  state.counters["median_ms"] = frames[frames.size() / 2] / 1ms;
  state.counters["times_quarter_frame"] = p99 / (Frame / 4);
  Flag(state, p99 <= Frame / 4, "a quarter of a 60 Hz frame at the 99th percentile");
}

/// Game time over real time, from the first start through the shop and an idle minute on the dashboard.
void SteppedClockSpeed(benchmark::State& state) {
  double ratio = 0;
  for (auto _ : state) {
    GameDriver game;
    const Seconds wall = TimeOf([&] {
      game.ReachDashboard();
      game.Click("ShopButton");
      game.Click("ChipsTab");
      game.WaitFor("ChipsTile0");
      game.PressBack();
      game.Run(60s);
      return 0;
    });
    state.SetIterationTime(wall.count());
    ratio = game.clock.RealTime() / wall;
  }
  state.counters["times_real_time"] = ratio;
  Flag(state, ratio >= 100, "a hundred times real time");
}

/// The memory that the process holds now.
double ResidentMegabytes() {
  long pages = 0;
  long resident = 0;
  if (FILE* const statm = std::fopen("/proc/self/statm", "r")) {
    if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2) resident = 0;
    std::fclose(statm);
  }
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

/// Plays at ring tables on a sandbox that shortens its pauses. A visit goes through the stake lobby to a table, plays
/// `HandsPerVisit` hands there by checking or folding, and goes back to the dashboard as leaving a table does.
class TableVisits {
public:
  static constexpr int HandsPerVisit = 20;

  TableVisits() {
    _game.sandboxOptions.Fast = true;
    _game.StartSandbox();
    _game.ReachDashboard();
  }

  void Visit() {
    _game.Click("PokerRoomsTile");
    _game.Click("CashGamesTile");
    _game.Click("SelectYourStakesLobby/PlayButton");
    _game.WaitForState(KSTState::ROOM);
    const int arrival = HandsDealtAtMyTable();
    _game.WaitUntil(
        "the hands of a visit",
        [&] {
          for (const char* const target : {"ContinueButton", "CheckButton", "FoldButton"}) {
            if (_game.CanClick(target)) {
              _game.Click(target);
              break;
            }
          }
          return HandsDealtAtMyTable() - arrival >= HandsPerVisit;
        },
        std::chrono::minutes(HandsPerVisit));
    _hands += HandsDealtAtMyTable() - arrival;
    _game.Service<IOrchestrator>().Fire(KSTTrigger::LOAD_DASHBOARD);
    _game.ReachDashboard();
    _game.ForgetRecords();
  }

  int Hands() const { return _hands; }

private:
  /// The hands dealt so far at the table where the player sits, or 0 while nobody has seated them.
  int HandsDealtAtMyTable() {
    const std::string me = _game.UserId();
    for (const auto& table : _game.sandbox->TablesBackDoor().Tables()) {
      if (std::ranges::any_of(table.Seats, [&](const auto& seat) { return seat.UserId == me; })) {
        return table.HandsDealt;
      }
    }
    return 0;
  }

  GameDriver _game;
  int _hands = 0;
};

/// The resident memory after 200 hands in 10 table visits, and after 1,000 hands in 50.
void MemoryOverTableVisits(benchmark::State& state) {
  double early = 0;
  double late = 0;
  int hands = 0;
  for (auto _ : state) {
    TableVisits visits;
    for (int visit = 0; visit < 10; ++visit) visits.Visit();
    early = ResidentMegabytes();
    for (int visit = 10; visit < 50; ++visit) visits.Visit();
    late = ResidentMegabytes();
    hands = visits.Hands();
  }
  state.counters["megabytes_after_200_hands"] = early;
  state.counters["megabytes_after_1000_hands"] = late;
  state.counters["growth"] = late / early - 1;
  state.counters["hands"] = hands;
  Flag(state, late <= 1.05 * early, "within 5% of the memory after 200 hands and 10 visits");
}

BENCHMARK(PeakMemoryAtANineSeatTable)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(LaunchOfAReturningPlayer)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(IdleDashboard)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(SteppedClockSpeed)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(FramesAtABusyTable)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(MemoryOverTableVisits)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vorlix

// Qt has to stop before the program's static objects go.
int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  vorlix::QtForTests::Shutdown();
  return 0;
}
