/*
 * Drives the analytics sender against a scripted backend with a simulated clock, and checks what
 * was posted, in which order and with which token. Each test hands in events, lets time pass with
 * Run and then reads the recorded requests as JSON. Replies scripted with Reply are used up first,
 * and later requests succeed. A last test covers the text forms of AnalyticSignal alone.
 */
#include <nlohmann/json.hpp>

#include "dorrix/core/tests/ScriptedBackend.h"
#include "ostrel/analytics/DorrixAnalyticsService.h"
#include "ostrel/authentication/tests/FakeSession.h"
#include "ostrel/backend/DORRIXTools.h"
#include "ostrel/device/IDeviceInfoService.h"
#include "ostrel/network_devices/INetworkDevicesService.h"
#include "ostrel/signals/LoginSignals.h"
#include "platform/runtime/SignalBus.h"

namespace vorlix {
namespace {

using testing::ElementsAre;

// One object plays both device interfaces, which is why the fixture passes it to the sender twice.
// Tests flip `registered` to hold the queue back.
class FakeDevices final : public INetworkDevicesService, public IDeviceInfoService {
public:
  std::string DeviceId() const override { return "ANDROID_ID:abc"; }
  void RegisterDevice(const DeviceInfoModel&, Action) override {}
  void LinkDevice(const std::string&, Action) override {}
  bool Registered() const override { return registered; }
  const DeviceInfoModel& GetDeviceInfo() const override { return info; }

  bool registered = true;
  DeviceInfoModel info{.AppVersion = "1.2.3"};
};

class DorrixAnalyticsServiceTest : public PlatformTest {
protected:
  void Hand(std::string code) { sender.ProcessAnalyticSignal({"TEST", std::move(code), std::nullopt}); }

  // Parses every request that the backend received, so a retried event appears once per attempt.
  std::vector<nlohmann::json> Posted() {
    std::vector<nlohmann::json> events;
    for (const HttpRequest& request : backend.requests) events.push_back(nlohmann::json::parse(request.Body));
    return events;
  }
  // Suits events that carry a code, as those from Hand do.
  std::vector<std::string> PostedCodes() {
    std::vector<std::string> codes;
    for (const nlohmann::json& event : Posted()) codes.push_back(event["eventCode"]);
    return codes;
  }

  dorrix::ScriptedBackend backend{*this};
  DORRIXTools tools;
  FakeSession authentication{NetworkSession{}};
  FakeDevices devices;
  SignalBus bus;
  // Declared last because it is built from references to the members above; it is also destroyed
  // before them.
  DorrixAnalyticsService sender{backend.context, tools, authentication, devices, devices, clock, random, loop, bus};
};

TEST_F(DorrixAnalyticsServiceTest, EventsWaitForTheDeviceAndThenLeaveOneByOneInOrder) {
  devices.registered = false;
  for (int code = 1; code <= 10; ++code) Hand(std::to_string(code));
  Run(10s);
  EXPECT_TRUE(backend.requests.empty());

  devices.registered = true;
  // Setting the flag sends nothing; this call finds the device registered and starts the queue
  // from event 1.
  Hand("11");
  Hand("12");
  EXPECT_EQ(backend.requests.size(), 0u);  // posted on the network's next turn
  Run(1s);
  EXPECT_THAT(PostedCodes(), ElementsAre("1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12"));
  EXPECT_EQ(sender.PendingCount(), 0u);

  const nlohmann::json first = Posted().front();
  EXPECT_EQ(first["eventGroup"], "TEST");
  // An absent optional is left out of the JSON, whereas empty attributes still appear as an empty
  // object.
  EXPECT_FALSE(first.contains("eventSubCode"));
  EXPECT_EQ(first["deviceId"], "ANDROID_ID:abc");
  EXPECT_EQ(first["appVersion"], "1.2.3");
  EXPECT_EQ(first["eventAttributes"], nlohmann::json::object());
  // A uuid in text form has 32 hex digits and 4 hyphens.
  EXPECT_EQ(first["uuid"].get<std::string>().size(), 36u);
}

TEST_F(DorrixAnalyticsServiceTest, AFailedEventIsRetriedUnchangedBeforeAnyLaterOne) {
  backend.Reply(400);
  backend.Reply(404);
  Hand("first");
  Run(0.1s);
  Hand("second");
  // The first attempt fails at about 0 s and the retry is due 5 s later. At 4.9 s there is still
  // one request, at 5.2 s there are two, and by 10.2 s the third attempt has succeeded and
  // released "second".
  Run(4.8s);
  ASSERT_EQ(backend.requests.size(), 1u);
  Run(0.3s);  // the second failure keeps the one timer that it finds
  ASSERT_EQ(backend.requests.size(), 2u);
  Run(5s);
  EXPECT_THAT(PostedCodes(), ElementsAre("first", "first", "first", "second"));
  const auto posted = Posted();
  EXPECT_EQ(posted[0]["uuid"], posted[2]["uuid"]);
  EXPECT_EQ(posted[0]["timestamp"], posted[2]["timestamp"]);
}

TEST_F(DorrixAnalyticsServiceTest, TheTokenIsTheOneOfTheMomentTheEventWasHandedIn) {
  Hand("guest");
  // The session begins after the event was handed in but before it is posted, so the missing token
  // below shows that the token is taken at hand-in.
  authentication.session = NetworkSession({"player"}, "token-1");
  Run(1s);
  Hand("player");
  Run(1s);
  const auto posted = Posted();
  EXPECT_FALSE(posted[0].contains("sessionToken"));
  EXPECT_EQ(posted[1]["sessionToken"], "token-1");
}

TEST_F(DorrixAnalyticsServiceTest, ALostSessionHoldsTheQueueUntilTheNextLoginWhichRenewsItsToken) {
  int logouts = 0;
  const Subscription counting = tools.AutoLogout.Subscribe([&] { ++logouts; });
  Hand("anonymous");
  Run(1s);
  authentication.session = NetworkSession({"player"}, "dead");
  backend.Reply(401, R"({"code":200010})");
  Hand("expired");
  Hand("queued");
  // Six times RetryDelay passes, which shows that a lost session stops the retries instead of
  // using the timer.
  Run(30s);
  EXPECT_EQ(logouts, 1);
  EXPECT_THAT(PostedCodes(), ElementsAre("anonymous", "expired"));

  // The session is replaced before the signal fires, since the sender reads the current session
  // while handling it.
  authentication.session = NetworkSession({"player"}, "fresh");
  bus.Fire<LoginSuccessSignal>();
  Run(1s);
  EXPECT_THAT(PostedCodes(), ElementsAre("anonymous", "expired", "expired", "queued"));
  // "expired" is posted again under its old uuid with the new token. "queued" was handed in under
  // "dead" too, but first leaves with "fresh".
  const auto posted = Posted();
  EXPECT_EQ(posted[2]["sessionToken"], "fresh");
  EXPECT_EQ(posted[2]["uuid"], posted[1]["uuid"]);
  EXPECT_EQ(posted[3]["sessionToken"], "fresh");
}

TEST(AnalyticSignalTest, NamesItselfFromWhatItHas) {
  const AnalyticSignal built = AnalyticSignal::Build("STARTUP", "LOGIN", std::nullopt, {"a", "b"});
  EXPECT_EQ(built.GetUniqueId(), "STARTUP-LOGIN");
  EXPECT_EQ(built.ToString(), "STARTUP-LOGIN [[data0, a];[data1, b] ]");
  EXPECT_EQ(AnalyticSignal("POKER", std::nullopt, "X").GetUniqueId(), "POKER-X");
}

}  // namespace
}  // namespace vorlix
