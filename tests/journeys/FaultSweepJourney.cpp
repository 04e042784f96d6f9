// One journey played again and again, each time with one of its requests gone wrong: the game must always come to
// rest where a player can go on, and after a restart show the balances that the backend holds.
#include <fmt/format.h>

#include "modules/poker/PokerModel.h"
#include "ostrel/orchestration/KSTState.h"
#include "ostrel/screen_model/IScreenModel.h"
#include "platform/runtime/Text.h"
#include "tests/journeys/GameTest.h"

namespace vorlix {
namespace {

/// Whether a step has got where it leads; made as the step begins, so that it can compare with how things stood then.
using Goal = std::function<bool()>;

/// One step of the journey, as a player takes it: the first of `Clicks` that can be clicked is, so
/// the later a click comes in the step, the earlier it is listed.
struct JourneyStep {
  std::string Name;
  std::vector<std::string> Clicks;
  /// The click that ends the step once the dashboard is usable again; none when reaching the dashboard does.
  std::string Last;
  /// Where the step leads, when that is not the dashboard.
  std::function<Goal(GameDriver&)> Leads;
};

/// The hands that the table has dealt so far; none without a table.
int HandsDealt(GameDriver& game) {
  const auto tables = game.sandbox->TablesBackDoor().Tables();
  return tables.empty() ? 0 : tables.front().HandsDealt;
}

/// A new step goes where a player would take it. The shop offers its chips at the table only to a player who is short
/// of them, so the purchase follows the leave.
const std::vector<JourneyStep> Journey{
    {"first start",
     {"ContinueButton", "MandatoryCheckbox", "GuestButton", "CollectDailyBonusButton", "InAppMessageButton1"}},
    {"bonus", {"OK", "HourlyBonusButton"}, "OK"},
    {"table",
     {"SelectYourStakesLobby/PlayButton", "CashGamesTile", "PokerRoomsTile"},
     "",
     [](GameDriver& game) -> Goal {
       return [&game] { return game.AppState() == KSTState::ROOM && game.Service<PokerModel>().IsSitting(); };
     }},
    {"a hand",
     {"CheckButton", "CallButton", "FoldButton"},
     "",
     [](GameDriver& game) -> Goal {
       // A player sent back to the dashboard has no hand to finish, and goes on from there.
       return [&game, dealt = HandsDealt(game)] {
         if (game.AppState() != KSTState::ROOM) return game.IsOnUsableDashboard();
         const auto tables = game.sandbox->TablesBackDoor().Tables();
         return !tables.empty() && tables.front().HandsDealt > dealt && tables.front().HandHasEnded;
       };
     }},
    {"leave", {"YES", "LobbyButton", "TableMenuButton"}},
    {"purchase", {"OK", "PaymentPay", "$0.99", "ChipsTab", "ShopButton", "InAppMessageButton1"}, "OK"},
};

/// The ways in which one request goes wrong.
enum class Failure { NoAnswer, AnswerLost, ServerError, ExpiredSession, GarbageBody };

constexpr std::string_view NameOf(Failure failure) {
  constexpr std::string_view Names[] = {"NoAnswer", "AnswerLost", "ServerError", "ExpiredSession", "GarbageBody"};
  return Names[static_cast<int>(failure)];
}

/// A client sends a request at most this often when every attempt gets a status worth retrying.
constexpr int Attempts = 4;
/// How long a step may take, popups and retries included.
constexpr Seconds StepLimit = 60s;
/// How long the game may take to come to rest once a step has stopped.
constexpr Seconds RestLimit = 30s;
/// How long a popup stands before the player takes a way on that is not part of the step.
constexpr Seconds Hesitation = 1s;
/// A player looks at the screen five times a second, not at every frame: looking cost more than playing.
constexpr int FramesPerLook = 10;

class Sweep : public GameDriver {
public:
  /// The bots move and the streets follow at once, so that a hand stays short; the end of a hand keeps its pause.
  Sweep() {
    sandboxOptions.Tuning = Settings(Json{{"match", {{"pauses", {{"botMove", 0.1}, {"newCards", 0.5}}}}}});
    StartSandbox();
  }

  /// Fails the n-th request from now on, counting from 1; zero fails none.
  void FailRequest(int n, Failure failure) {
    network.SetFaults([this, n, failure, count = 0, retried = std::string(),
                       retries = 0](const HttpRequest& request) mutable -> Fault {
      const std::string key = request.Method + ' ' + request.Url;
      if (retries > 0 && key == retried) {
        --retries;
        return {Fault::Kind::Answer, {.Status = 500, .Body = "Internal Server Error"}};
      }
      if (++count != n) return {};
      switch (failure) {
        case Failure::NoAnswer: return {Fault::Kind::NoAnswer};
        case Failure::AnswerLost: return {Fault::Kind::AnswerLost};
        case Failure::ServerError:
          retried = key;
          retries = Attempts - 1;
          return {Fault::Kind::Answer, {.Status = 500, .Body = "Internal Server Error"}};
        case Failure::ExpiredSession: sandbox->BackDoor().ExpireSessions(); return {};
        case Failure::GarbageBody: return {Fault::Kind::GarbledBody, {.Body = "<html>\x01\xff{\"_id\":"}};
      }
      return {};
    });
  }

  int RequestsSent() const { return static_cast<int>(Requests("").size()); }

  /// Takes the step until it is done or the limit has passed; false if it never got done.
  bool Take(const JourneyStep& step) {
    bool clickedLast = step.Last.empty();
    Seconds calmSince = clock.RealTime();
    Seconds popupSince = clock.RealTime();
    // Popups follow one another after a request or two, so the step's end has to last for a while.
    const Goal reached = step.Leads ? step.Leads(*this) : [this] { return IsOnUsableDashboard(); };
    const auto done = [&] {
      if (!reached()) {
        calmSince = clock.RealTime();
      } else if (clickedLast && clock.RealTime() - calmSince >= 0.6s) {
        return true;
      }
      for (const std::string& target : step.Clicks) {
        if ((clickedLast && !step.Last.empty()) || !CanClick(target)) continue;
        Click(target);
        clickedLast = clickedLast || target == step.Last;
        popupSince = clock.RealTime();
        Run(0.2s);
        return false;
      }
      // A popup or message that the step does not know: a player takes its first way on after a moment.
      if (AppState().empty() || !(Service<IScreenModel>().ModalState() || ShowsInAppMessage())) {
        popupSince = clock.RealTime();
      } else if (clock.RealTime() - popupSince >= Hesitation) {
        if (const auto buttons = ClickableButtons(); !buttons.empty()) ClickAt(*buttons.front());
        popupSince = clock.RealTime();
      }
      return false;
    };
    int frame = 0;
    return RunUntil([&] { return ++frame % FramesPerLook == 0 && done(); }, StepLimit);
  }

  /// Plays the steps until one cannot be done; gives the name of that one, if any.
  std::optional<std::string> PlayJourney() {
    if (!game) Launch();
    for (const JourneyStep& step : Journey) {
      if (!Take(step)) return step.Name;
    }
    return std::nullopt;
  }
};

/// The runs of one way of failing are dealt out over this many tests, so that they can run side by side; each of
/// them takes about a minute on a busy machine.
constexpr int Shards = 24;

class FaultSweep : public testing::TestWithParam<std::tuple<Failure, int>> {};

TEST(SessionJourney, ASessionThatExpiresWhileThePurchasesAreSetUpLeadsThroughTheLoginBackToTheShop) {
  Sweep game;
  bool expired = false;
  game.network.SetFaults([&](const HttpRequest& request) {
    if (!expired && text::Contains(request.Url, "/store/v1/products")) {
      expired = true;
      game.sandbox->BackDoor().ExpireSessions();
    }
    return Fault{};
  });
  EXPECT_EQ(game.PlayJourney(), std::nullopt);
  EXPECT_TRUE(expired);
  game.WaitForShownBalance("chip");
}

TEST_P(FaultSweep, EveryRequestOfTheJourneyCanFailAndThePlayerCanGoOn) {
  const int requests = [&] {
    Sweep clean;
    EXPECT_EQ(clean.PlayJourney(), std::nullopt) << "The journey fails without a fault";
    return clean.RequestsSent();
  }();
  ASSERT_GT(requests, 0);

  const auto [failure, shard] = GetParam();
  // VORLIX_SWEEP=N plays the run that fails the n-th request alone.
  const char* const only = std::getenv("VORLIX_SWEEP");
  for (int n = only ? std::atoi(only) : 1 + shard; n <= (only ? std::atoi(only) : requests); n += only ? 1 : Shards) {
    Sweep sweep;
    const std::string run =
        fmt::format("{} of request {} of {}, seed {}", NameOf(failure), n, requests, sweep.sandboxOptions.Seed.value());
    SCOPED_TRACE(run);
    try {
      sweep.FailRequest(n, failure);
      const std::optional<std::string> stuck = sweep.PlayJourney();
      const HttpRequest failed = sweep.Requests("").at(std::min(n, sweep.RequestsSent()) - 1);
      EXPECT_TRUE(sweep.RunUntil([&] { return sweep.IsAtRest(); }, RestLimit))
          << "Not at rest after " << failed.Method << ' ' << failed.Url << " went wrong, in the step "
          << stuck.value_or("(none)") << (sweep.stage.IsInputEnabled() ? "" : ", with input off")
          << (sweep.AppState().empty() || !sweep.Service<IScreenModel>().SpinnerActive() ? "" : ", under a spinner")
          << ". On screen: " << fmt::format("{}", fmt::join(sweep.Texts(), " | "));

      sweep.network.SetFaults({});
      sweep.Quit();
      sweep.ReachDashboard();
      for (const char* const balance : {"chip", "gold"}) sweep.WaitForShownBalance(balance);
    } catch (const DriverError& error) {
      ADD_FAILURE() << error.what();
    }
    if (testing::Test::HasFailure()) break;
  }
}

INSTANTIATE_TEST_SUITE_P(Journey, FaultSweep,
                         testing::Combine(testing::Values(Failure::NoAnswer, Failure::AnswerLost, Failure::ServerError,
                                                          Failure::ExpiredSession, Failure::GarbageBody),
                                          testing::Range(0, Shards)),
                         [](const auto& info) {
                           return fmt::format("{}{}", NameOf(std::get<0>(info.param)), std::get<1>(info.param));
                         });

}  // namespace
}  // namespace vorlix
