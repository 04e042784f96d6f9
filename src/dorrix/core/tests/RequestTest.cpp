#include "dorrix/core/SecurityUtil.h"
#include "dorrix/core/tests/ScriptedBackend.h"
#include "platform/tcp/TcpHost.h"
#include "platform/tcp/TcpNetwork.h"
#include "tests/harness/QtForTests.h"

namespace vorlix::dorrix {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::MatchesRegex;
using testing::Not;

// The signatures in this file come from the command line, as in:
//   printf 'POST\n/users/logout\n31/12/2019-23.59.59' | openssl dgst -sha256 -hmac master-secret
class RequestTest : public PlatformTest {
protected:
  RequestTest() {
    clock.SetZone("CET", 1h);
    clock.SetUtcNow(std::chrono::sys_days{2019y / 12 / 31} + 22h + 59min + 59s);
  }

  void Start(DorrixRequest request) {
    backend.runner.Run({backend.environment, backend.options}, std::move(request),
                       [this](const DorrixResponse& response) { statuses.push_back(response.ResponseCode); });
  }

  std::string Header(std::size_t request, std::string_view name) const {
    return std::string(FindHeader(backend.requests.at(request).Headers, name));
  }

  ScriptedBackend backend{*this};
  std::vector<int> statuses;
};

TEST_F(RequestTest, SignaturesMatchIndependentVectors) {
  Start({.Url = "/users/retrieve/a%2Fb?not=signed", .SessionToken = "tok", .Mode = SigningMode::User});
  Start({.Method = "POST", .Url = "/users/login", .Content = R"({"a":"é"})"});
  Start({.Method = "POST", .Url = "/users/logout", .Mode = SigningMode::Master});
  Step(3);

  EXPECT_EQ(Header(0, "Authorization"),
            "ORLUND1-HMAC-SHA256 Credentials:vlx|session|tok|31/12/2019-23.59.59 "
            "Signature:2295dec738e530d38460733fe8ac7e744f27330586a8ec616dcce120b3baf4e2");
  EXPECT_EQ(Header(1, "Authorization"),
            "ORLUND1-HMAC-SHA256 Credentials:vlx|appId|31/12/2019-23.59.59 "
            "Signature:91949865c0e1260801e45e655d45cabd54ca9c3202772f8b115da050429d927c");
  EXPECT_THAT(Header(2, "Authorization"), EndsWith("0964406a8e0918a28b7b5ab4101ec6c09dbf7ab8cecbc2642bc98ec0e8e35037"));
  EXPECT_EQ(Header(0, "Content-Type"), "application/json");
  EXPECT_EQ(SecurityUtil::HMACSHA1("key", "data"), "104152c5bfdca07bc633eebd46199f0255c9f49d");
}

TEST_F(RequestTest, ARequestCrossesARealSocketByteForByte) {
  QtForTests qt(loop);
  TcpHost host(loop, 0);
  host.Serve(backend);
  TcpNetwork tcp(loop);
  DorrixRequestRunner runner(loop, tcp, random);
  backend.environment.endPoint = fmt::format("http://127.0.0.1:{}", host.Port());
  backend.Reply(201, R"({"ok":"♠"})");

  std::optional<DorrixResponse> response;
  runner.Run({backend.environment, {}},
             {.Method = "PUT",
              .Url = "/devices/ID:a%2Fb%20?q=%7B%27x%27%3A1%7D&e=",
              .Content = R"({"a":"é"})",
              .SessionToken = "tok",
              .Mode = SigningMode::User},
             [&](DorrixResponse answer) { response = std::move(answer); });
  ASSERT_TRUE(qt.RunInRealTimeUntil([&] { return response.has_value(); }));

  const HttpRequest& seen = backend.requests.at(0);
  EXPECT_EQ(fmt::format("{} {} {}", seen.Method, seen.Url, seen.Body),
            R"(PUT /qa/devices/ID:a%2Fb%20?q=%7B%27x%27%3A1%7D&e= {"a":"é"})");
  EXPECT_EQ(Header(0, "Content-Type"), "application/json");
  EXPECT_EQ(Header(0, "Authorization"),
            "ORLUND1-HMAC-SHA256 Credentials:vlx|session|tok|31/12/2019-23.59.59 "
            "Signature:f667af9751349905cfc55933d261f6708863856d97b4692287fca10b774fc0bf");
  EXPECT_EQ(response->ResponseCode, 201);
  EXPECT_EQ(response->Json, R"({"ok":"♠"})");
}

TEST_F(RequestTest, OnlyListedStatusesAreRetriedAndOnlySoOften) {
  const struct {
    int maxRetries;
    std::vector<int> answers;
  } cases[] = {{3, {503, 429, 408, 200}}, {3, {503, 503, 503, 599}}, {0, {503}}, {3, {500, 404}}, {3, {0}}};
  for (const auto& [maxRetries, answers] : cases) {
    backend.options.MaxRetries = maxRetries;
    for (const int status : answers) backend.Reply(status);
    Start({.Url = "/x"});
    Run(5s);
    EXPECT_EQ(std::exchange(backend.requests, {}).size(), answers.size());
    EXPECT_THAT(std::exchange(statuses, {}), ElementsAre(answers.back()));
  }
}

TEST_F(RequestTest, ARetryWaitsAndIsSignedAfresh) {
  backend.options.RetryInterval = 2s;
  backend.Reply(503);
  Start({.Url = "/x"});
  Run(1.9s);
  EXPECT_EQ(backend.requests.size(), 1u);
  Run(0.3s);
  EXPECT_THAT(Header(1, "Authorization"), testing::HasSubstr("|01/01/2020-00.00.01 "));
}

TEST_F(RequestTest, APlayersRequestRefusedForItsClockIsSentOnceMoreAsTheRenewedSession) {
  constexpr char Skewed[] = R"({"code":200040,"message":"The request's signed date is 1 hour from its session's"})";
  struct Case {
    const char* name;
    SigningMode mode;
    std::vector<std::pair<int, std::string>> answers;
    /// What the renewal answers; none when it is not asked.
    std::optional<std::string> renewed;
    int status;
  };
  const Case cases[] = {
      {"renewed", SigningMode::User, {{401, Skewed}, {200, "{}"}}, "new-token", 200},
      {"refused again", SigningMode::User, {{401, Skewed}, {401, Skewed}}, "new-token", 401},
      {"not renewed", SigningMode::User, {{401, Skewed}}, "", 401},
      {"another refusal", SigningMode::User, {{401, R"({"code":200010})"}}, std::nullopt, 401},
      {"a bare 401", SigningMode::User, {{401, ""}}, std::nullopt, 401},
      {"no session", SigningMode::App, {{401, Skewed}}, std::nullopt, 401},
  };
  std::vector<std::string> asked;
  std::optional<std::string> renewal;
  const Subscription renewing = backend.runner.RenewSessionsWith([&](const std::string& stale, auto renewed) {
    asked.push_back(stale);
    renewed(*renewal);
  });
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    renewal = test.renewed;
    for (const auto& [status, body] : test.answers) backend.Reply(status, body);
    Start({.Url = "/x", .SessionToken = test.mode == SigningMode::User ? "old-token" : "", .Mode = test.mode});
    Run(1s);
    EXPECT_THAT(std::exchange(statuses, {}), ElementsAre(test.status));
    EXPECT_EQ(std::exchange(asked, {}).size(), test.renewed ? 1u : 0u);
    const auto requests = std::exchange(backend.requests, {});
    ASSERT_EQ(requests.size(), test.answers.size());
    if (requests.size() > 1) {
      EXPECT_THAT(FindHeader(requests[0].Headers, "Authorization"), HasSubstr("old-token"));
      EXPECT_THAT(FindHeader(requests[1].Headers, "Authorization"), HasSubstr("new-token"));
    }
  }
}

TEST_F(RequestTest, DebugLinesTellEachAttemptAndNoSecret) {
  backend.options.Debug = true;
  backend.Reply(503);
  backend.Reply(200, R"({"sessionToken":"new","_id":"u"})");
  Start({.Method = "POST", .Url = "/x", .Content = R"({"credentials":[{"id":"d"}]})", .SessionToken = "old"});
  Run(1s);

  std::vector<std::string> ids, lines;
  for (const TestLog::Line& line : TestLog::Lines()) {
    ids.push_back(line.Text.substr(1, 36));
    lines.push_back(line.Text.substr(38));
  }
  ASSERT_THAT(
      lines,
      ElementsAre(R"([Api Call][POST] - http://backend.test/qa/x {"credentials":"***"})",
                  "[Api Response][40][POST] - http://backend.test/qa/x - 503",
                  "[Api Call][POST][Retry 1] - http://backend.test/qa/x",
                  R"([Api Response][80][POST] - http://backend.test/qa/x - 200 {"sessionToken":"***","_id":"u"})"));
  EXPECT_THAT(ids, ElementsAre(MatchesRegex("[-0-9a-f]{36}"), ids[0], testing::Ne(ids[0]), ids[2]));
}

// A guest signs in with its device's id, so the log never shows one, in the address or the body.
TEST_F(RequestTest, DebugLinesShowNoDeviceId) {
  backend.options.Debug = true;
  backend.Reply(200, R"({"id":"ANDROID_ID:0f1e2d3c"})");
  Start({.Url = "/devices/v1/link/ANDROID_ID%3A0f1e2d3c?then=ANDROID_ID:0f1e2d3c"});
  // Before a login, the device's id is the player's id for consents too.
  backend.options.MaskedValues = {"0f1e2d3c"};
  backend.Reply(200, R"({"id":"ANDROID_ID:0f1e2d3c","userId":"0f1e2d3c"})");
  Start({.Url = "/legal/v1/legalDocument/validate/retrieve?userId=0f1e2d3c"});
  Run(1s);
  ASSERT_EQ(TestLog::Lines().size(), 4u);
  for (const TestLog::Line& line : TestLog::Lines()) EXPECT_THAT(line.Text, Not(HasSubstr("0f1e2d3c")));
  EXPECT_THAT(TestLog::Lines()[0].Text, HasSubstr("/link/ANDROID_ID%3A***?then=ANDROID_ID:***"));
  EXPECT_THAT(TestLog::Lines()[3].Text, HasSubstr(R"(?userId=*** - 200 {"id":"ANDROID_ID:***","userId":"***"})"));
}

TEST_F(RequestTest, MaskingCopesWithAnyBody) {
  const std::pair<std::string_view, std::string_view> cases[] = {
      {R"({"a":{"password" : "x\"},y" , "b":1}})", R"({"a":{"password":"***", "b":1}})"},
      {R"({"credential":{"headers":["]"]},"type":"password"})", R"({"credential":"***","type":"password"})"},
      {R"({"accessToken":"cut of)", R"({"accessToken":"***")"},
      {R"({"orderId":"o","receipt":"eyJza3UiOiJnb2xkIn0=","platform":"android"})",
       R"({"orderId":"o","receipt":"***","platform":"android"})"},
      {R"({"_id":"o","receipt":{"rawData64":"eyJ9","metaData":{}},"state":"done"})",
       R"({"_id":"o","receipt":"***","state":"done"})"},
      {R"({"eventCode":"x","deviceId":"ANDROID_ID:0f1e2d3c","appVersion":"1"})",
       R"({"eventCode":"x","deviceId":"***","appVersion":"1"})"},
      {R"({"id":"ANDROID_ID:0f1e2d3c","info":{}})", R"({"id":"ANDROID_ID:***","info":{}})"},
      {R"(ANDROID_ID:)", R"(ANDROID_ID:)"},
      {R"(<p class="x\)", R"(<p class="x\)"},
  };
  for (const auto& [body, masked] : cases) EXPECT_EQ(SecurityUtil::MaskSecrets(body), masked);
}

TEST_F(RequestTest, OperatingAsMasterNeedsTheMasterSecret) {
  TestLog::ExpectFault("Master secret key not set");
  DorrixClient client(backend.environment.WithoutMasterSecret(), {});
  client.SetOperateAsMaster(true);
  backend.runner.Run(client, {.Url = "/x"}, [](const DorrixResponse&) { ADD_FAILURE() << "called back"; });
  Step(3);
  EXPECT_THAT(backend.requests, IsEmpty());
}

TEST_F(RequestTest, RequestsEndWithTheRunner) {
  backend.Reply(503);
  Start({.Url = "/waiting-to-retry"});
  Step(3);
  Start({.Url = "/in-flight"});
  backend.runner.Dispose();
  Start({.Url = "/too-late"});
  Run(2s);

  EXPECT_THAT(statuses, IsEmpty());
  EXPECT_EQ(TestLog::Count(">>>>>Dorrix instance doesn't exist"), 1);
}

}  // namespace
}  // namespace vorlix::dorrix
