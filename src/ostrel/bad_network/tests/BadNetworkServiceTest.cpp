#include "ostrel/backend/DORRIXTools.h"
#include "ostrel/bad_network/BadNetworkService.h"
#include "ostrel/screen_model/ScreenModelMock.h"
#include "ostrel/screens/IPopupService.h"
#include "ostrel/screens/InfoLoadingService.h"
#include "tests/harness/QuietPopups.h"
#include "tests/harness/TestPlatform.h"

namespace vorlix {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Records the titles of the messages it is asked to show.
class Popups final : public QuietPopups {
public:
  void ShowMessageDialog(const std::string& title, const std::string&, const std::string&, Action, Action,
                         bool) override {
    shown.push_back(title);
  }

  std::vector<std::string> shown;
};

class BadNetworkServiceTest : public PlatformTest {
protected:
  BadNetworkServiceTest() {
    screens.ScreenId = "Loading_screen";
    // Set before subscribing, so this first line is not recorded and is what a countdown has to
    // bring back.
    loading.SetLoadingStatus("Loading...", LoadingStatus::IN_PROGRESS);
    _subscriptions += loading.LoadingStatusChanged.Subscribe([this](const std::string& message, LoadingStatus status) {
      // Parentheses mark a line that is not part of a countdown, which tells the restored
      // "(Loading...)" from a reconnecting line.
      lines.push_back(status == LoadingStatus::RECONNECTING ? message : "(" + message + ")");
    });
  }

  BadNetworkService& Service(int seconds) {
    // A second call destroys the earlier service before it builds the next, so a reference from an
    // earlier call must not be used afterwards.
    return _service.emplace(
        BadNetworkInstaller{.WaitToRetrySeconds = seconds, .LoadAssetsScreenName = "Loading_screen"}, loop, tools,
        loading, screens, popups);
  }

  Action Note(std::string word) {
    return [this, word] { lines.push_back(word); };
  }

  DORRIXTools tools;
  InfoLoadingService loading;
  ScreenModelMock screens;
  Popups popups;
  std::vector<std::string> lines;

private:
  // Declared after the tools, screens and popups it refers to, so it is destroyed before them.
  std::optional<BadNetworkService> _service;
  Subscriptions _subscriptions;
};

// With three seconds to wait, lines appear at 0, 1 and 2 seconds and the failure runs at 3. The
// check at 1.9 therefore sees two lines, and the one at 3.1 sees the end.
TEST_F(BadNetworkServiceTest, OnTheLoadingScreenTheFailureWaitsForTheCountdown) {
  Service(3);
  tools.ProcessResult(dorrix::DorrixBaseResult{{0}}, {}, Note("failure"));
  Run(1.9s);
  EXPECT_THAT(lines, ElementsAre("We can't reach our servers. Trying again in 3...",
                                 "We can't reach our servers. Trying again in 2..."));
  Run(1.2s);
  EXPECT_THAT(lines, ElementsAre("We can't reach our servers. Trying again in 3...",
                                 "We can't reach our servers. Trying again in 2...",
                                 "We can't reach our servers. Trying again in 1...", "(Loading...)", "failure"));
}

TEST_F(BadNetworkServiceTest, AClockThatTheBackendRefusesIsNamedForAsLongAsItIsRefused) {
  BadNetworkService& service = Service(1);
  // Plays a caller whose failure handler asks for the countdown itself, since a refusal with a
  // status does not start one as status 0 does.
  const auto fail = [&](int status, std::string body) {
    tools.ProcessResult(dorrix::DorrixBaseResult{{.ResponseCode = status, .Json = std::move(body)}}, {},
                        [&] { service.ShowBadNetworkInfo(Note("failure"), ""); });
    Run(1.1s);
  };
  constexpr char Wrong[] = "Your device's clock is wrong: set its date, time and time zone. Trying again in 1...";
  fail(401, R"({"code":200040,"message":"The request's signed date is 20 hours from the sandbox's clock"})");
  fail(401, R"({"code":200040,"message":"The request's signed date is 20 hours from the sandbox's clock"})");
  // An ordinary error judges the clock to be right again, so the default reason returns.
  fail(503, R"({"code":503,"message":"Down"})");
  EXPECT_THAT(lines, ElementsAre(Wrong, "(Loading...)", "failure", Wrong, "(Loading...)", "failure",
                                 "We can't reach our servers. Trying again in 1...", "(Loading...)", "failure"));
  EXPECT_THAT(popups.shown, IsEmpty()) << "the first screen's line says it";

  // Elsewhere the player is told once, however often the clock is refused.
  screens.ScreenId = "Dashboard_screen";
  // The refusals on the first screen were not counted. Here the first only raises the count to 1,
  // the second shows the dialog and the third finds it already told. The successes between them do
  // not reset the count.
  for (int refused = 0; refused < 3; ++refused) {
    fail(401, R"({"code":200040,"message":"The request's signed date is 1 hour from the time of its session"})");
    fail(200, "{}");
  }
  EXPECT_THAT(popups.shown, ElementsAre("Check your clock"));
}

// On another screen no countdown starts. With 0 seconds one starts and ends without a tick, and
// putting back the unchanged line is expected to report nothing.
TEST_F(BadNetworkServiceTest, ElsewhereOrWithoutAWaitTheFailureRunsAtOnce) {
  for (const auto& [screen, seconds] : {std::pair{"Dashboard_screen", 3}, {"Loading_screen", 0}}) {
    lines.clear();
    screens.ScreenId = screen;
    Service(seconds).ShowBadNetworkInfo(Note("failure"), "");
    EXPECT_THAT(lines, ElementsAre("failure")) << screen;
    EXPECT_EQ(loading.Message(), "Loading...") << screen;
  }
}

TEST_F(BadNetworkServiceTest, AReasonReplacesTheDefaultOne) {
  Service(1).ShowBadNetworkInfo(Note("failure"), "The store is closed. ");
  Run(1.1s);
  EXPECT_THAT(lines, ElementsAre("The store is closed. Trying again in 1...", "(Loading...)", "failure"));
}

// The first countdown ends at 2 seconds while the second still runs, so it only calls back. The
// second ends at 2.5 and restores the line before its own callback, which gives the last three
// entries.
TEST_F(BadNetworkServiceTest, OverlappingCountdownsBringBackTheLineTheyReplaced) {
  BadNetworkService& service = Service(2);
  service.ShowBadNetworkInfo(Note("first"), "");
  Run(0.5s);
  service.ShowBadNetworkInfo(Note("second"), "");
  Run(3s);
  EXPECT_EQ(loading.Message(), "Loading...");
  EXPECT_EQ(loading.Status(), LoadingStatus::IN_PROGRESS);
  EXPECT_THAT(std::vector(lines.end() - 3, lines.end()), ElementsAre("first", "(Loading...)", "second"));
}

}  // namespace
}  // namespace vorlix
