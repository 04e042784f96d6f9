/*
 * Runs the clock against the harness's network, device clock and frame loop, and checks the
 * signature functions directly. The fixture gives all requests of a sync the same fault or answer,
 * waits for the sync to end and records the addresses sent. The tests then compare the resulting
 * time with the answer or with the device.
 */
#include "ostrel/server_time/CurrentTime.h"
#include "ostrel/server_time/Signature.h"
#include "tests/harness/TestPlatform.h"

namespace vorlix {
namespace {

// Belongs together with `Signed` below: the signature holds only for this key and the exact text
// "1000000", so neither can be changed alone.
constexpr char PublicKey[] =
    "<RSAKeyValue><Modulus>6V7byMLsIH8N/Fq/cnQmYqFENyCK0Xra2jokGlF8r40r703UHCJ6itJ9X12h0Mi4qUoVuLeIaPeLDO"
    "L58+4Eaec2wTdbcY5EmkWT6qmnvosIa45/pVSgajFeN3F7uvpDiSDm7p9KfKedcfCdApMRl4BzUnUpRbJMzBMDBKZCvZ0=</Modu"
    "lus><Exponent>AQAB</Exponent></RSAKeyValue>";
/// Signs the text "1000000".
constexpr char Signed[] =
    "v88Vc5WwHA3h1Z7I3nxGfy/0wBptIWydliHdvxwHLpH7uGvBG442o6MqwdHWDsiFNC7AnEiHzGLozYEY46QhgtsfjaY09MYvsTOj"
    "OT3q6/iNTKzBuuK3NBVk8ykJCUue36z6tQOfZd+m4xJFlt1zunLHtrPwJ1X25Q1gwwUQN74=";

class CurrentTimeTest : public PlatformTest {
protected:
  CurrentTimeTest() {
    counting = network.Sent.Subscribe([this](const HttpRequest& request) { urls.push_back(request.Url); });
  }

  // The second `Sync` must be swallowed while the first is under way; the first test relies on
  // this when it expects exactly one address.
  void SyncWith(Fault fault) {
    network.SetFaults([fault](const HttpRequest&) { return fault; });
    time.Sync();
    time.Sync();
    ASSERT_TRUE(RunRoutine(time.WaitForSync()));
  }

  void SyncWithAnswer(const Json& answer) { SyncWith({Fault::Kind::Answer, {.Status = 200, .Body = answer.dump()}}); }
  bool ShowsDeviceTime() const { return abs(time.Now() - clock.UtcNow()) < 1ms; }

  RealTime realTime{loop};
  CurrentTime time{Settings(Json{{"currentTime", {{"host", "time.test"}, {"publicKey", PublicKey}}}}), loop, realTime,
                   network, device};
  // Declared before `counting`, so the list is destroyed after the subscription whose handler
  // writes to it.
  std::vector<std::string> urls;
  Subscription counting;
};

TEST_F(CurrentTimeTest, ASignedAnswerSetsAClockThatTheDeviceCannotMove) {
  EXPECT_TRUE(ShowsDeviceTime());
  SyncWithAnswer({{"time", "1000000"}, {"signature", Signed}});
  // Moves the device clock by two days after the answer was taken. Only the 10 s skipped next may
  // show, hence 1,000,010 below.
  clock.SetUtcNow(clock.UtcNow() + 48h);
  Skip(10s);

  EXPECT_TRUE(time.IsSynched());
  EXPECT_EQ(ToUnixSeconds(time.Now()), 1'000'010);
  EXPECT_EQ(time.CurrentSecond(), 62'135'596'800 + 1'000'010);
  // The number is the device's local time in 100 ns ticks since year 1, taken before the 48 h jump
  // because the request had already gone out.
  EXPECT_THAT(urls, testing::ElementsAre("https://time.test/facebook/rest/api/liveOps/currenttime?639080424000000000"));
}

// The first answer is well formed but its signature belongs to another text, so it is refused
// without a log line. The other two, one lacking a signature and one being a JSON string instead
// of an object, log one line each.
TEST_F(CurrentTimeTest, AForgedOrMalformedAnswerChangesNothing) {
  SyncWithAnswer({{"time", "1000001"}, {"signature", Signed}});
  EXPECT_FALSE(TestLog::Contains("Invalid data"));
  SyncWithAnswer({{"time", "1000000"}});
  SyncWithAnswer("no object");
  EXPECT_EQ(TestLog::Count("Invalid data"), 2);
  EXPECT_TRUE(ShowsDeviceTime());
}

TEST_F(CurrentTimeTest, WithoutAnAnswerTheEstimateCountsOnlyOnANetwork) {
  SyncWith({Fault::Kind::Stall});
  // The stalled call is given up after `TimeOut`, 15 s of game time, and only then does the wait
  // in `SyncWith` end.
  EXPECT_NEAR(clock.RealTime().count(), 15, 0.1);
  EXPECT_TRUE(time.IsSynched());
  network.SetOnline(false);
  SyncWith({});
  EXPECT_FALSE(time.IsSynched());
}

TEST(SignatureTest, ChecksADetachedSignature) {
  EXPECT_EQ(Signature::Verify("1000000", Signed, PublicKey).value(), 1'000'000);
  EXPECT_FALSE(Signature::Verify("1000000", "", PublicKey));
  EXPECT_FALSE(Signature::Verify("1000000", Signed, ""));
  // Fails in the parser, before the signature is looked at.
  EXPECT_FALSE(Signature::Verify("{", Signed, PublicKey));
}

// "cd" shows that the shift grows with the index: the length is 2, so "c" goes back by 2 and "d"
// by 3, and both become "a".
TEST(SignatureTest, ShiftsPrintableCharactersBack) {
  for (const auto& [packed, plain] : {std::pair{"b", "a"}, {" ", "~"}, {"cd", "aa"}, {"éd", "éa"}, {"", ""}}) {
    EXPECT_EQ(Signature::DecompressData(packed), plain);
  }
}

}  // namespace
}  // namespace vorlix
