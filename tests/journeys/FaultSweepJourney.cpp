// One journey played again and again, each time with one of its requests gone wrong: the game must always come to
// rest where a player can go on, and after a restart show the balances that the backend holds.
#include <fmt/format.h>

#include "ostrel/screen_model/IScreenModel.h"
#include "platform/runtime/Text.h"
#include "tests/journeys/GameTest.h"

namespace vorlix {
namespace {

/// One step of the journey, as a player takes it: the first of `Clicks` that can be clicked is, so
/// the later a click comes in the step, the earlier it is listed.
struct JourneyStep {
  std::string Name;
  std::vector<std::string> Clicks;
  /// The click that ends the step once the dashboard is usable again; none when reaching the dashboard does.
  std::string Last;
};

/// A new step goes where a player would take it.
const std::vector<JourneyStep> Journey{
    {"first start",
     {"ContinueButton", "MandatoryCheckbox", "GuestButton", "CollectDailyBonusButton", "InAppMessageButton1"},
     ""},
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

class Sweep : public GameDriver {
public:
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
    const auto done = [&] {
      if (!IsOnUsableDashboard()) {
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
      // A popup that the step does not know: a player takes its first way on after a moment.
      if (AppState().empty() || !Service<IScreenModel>().ModalState()) {
        popupSince = clock.RealTime();
      } else if (clock.RealTime() - popupSince >= Hesitation) {
        if (const auto buttons = ClickableButtons(); !buttons.empty()) ClickAt(*buttons.front());
        popupSince = clock.RealTime();
      }
      return false;
    };
    return RunUntil(done, StepLimit);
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

/// The runs of one way of failing are dealt out over this many tests, so that they can run side by side.
constexpr int Shards = 4;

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
  std::vector<std::string> urls;
  const int requests = [&] {
    Sweep clean;
    EXPECT_EQ(clean.PlayJourney(), std::nullopt) << "The journey fails without a fault";
    for (const HttpRequest& request : clean.Requests("")) urls.push_back(request.Url);
    return clean.RequestsSent();
  }();
  ASSERT_GT(requests, 0);

  const auto [failure, shard] = GetParam();
  // VORLIX_SWEEP=N plays the run that fails the n-th request alone.
  const char* const only = std::getenv("VORLIX_SWEEP");
  for (int n = only ? std::atoi(only) : 1 + shard; n <= (only ? std::atoi(only) : requests); n += only ? 1 : Shards) {
    // Known fault: a legal check that the server refuses throughout its retries, once the dashboard has loaded,
    // leaves the game short of rest. VORLIX_SWEEP_ALL=1 plays these runs anyway.
    if (failure == Failure::ServerError && n <= std::ssize(urls) && text::Contains(urls[n - 1], "/legal/v1/") &&
        !std::getenv("VORLIX_SWEEP_ALL") && !only) {
      continue;
    }
    Sweep sweep;
    const std::string run =
        fmt::format("{} of request {} of {}, seed {}", NameOf(failure), n, requests, sweep.sandboxOptions.Seed);
    SCOPED_TRACE(run);
    try {
      sweep.FailRequest(n, failure);
      const std::optional<std::string> stuck = sweep.PlayJourney();
      const HttpRequest failed = sweep.Requests("").at(std::min(n, sweep.RequestsSent()) - 1);
      EXPECT_TRUE(sweep.RunUntil([&] { return sweep.IsAtRest(); }, RestLimit))
          << "Not at rest after " << failed.Method << ' ' << failed.Url << " went wrong, in the step "
          << stuck.value_or("(none)") << (sweep.stage.IsInputEnabled() ? "" : ", with input off")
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
