// The poker module as the game installs it, talking to a match server that says what a test tells it to.
#pragma once

#include <nlohmann/json.hpp>

#include "modules/poker/PokerService.h"
#include "ostrel/authentication/User.h"
#include "ostrel/authentication/tests/FakeSession.h"
#include "ostrel/balance/IBalanceService.h"
#include "ostrel/feature_config/FeatureConfigModel.h"
#include "ostrel/utils/AppEventsProxy.h"
#include "platform/runtime/SignalBus.h"
#include "tests/harness/TestPlatform.h"

namespace vorlix {

class ScriptedMatchServer final : public IServer {
public:
  explicit ScriptedMatchServer(const IClock& clock) : _clock(clock) {}

  HttpResponse Handle(const HttpRequest& request) override;
  std::optional<HttpResponse> RefuseSocket(const HttpRequest&) override { return socketRefusal; }
  void AcceptSocket(const HttpRequest& request, std::unique_ptr<IWebSocket> socket) override;

  void Push(std::int64_t opCode, const std::string& state = "");

  bool loginsFail = false;
  std::chrono::seconds sessionLength = 10min;
  std::optional<HttpResponse> socketRefusal;
  std::string rpcAnswer = R"({"match_id": "m1", "valid": true})";
  /// Answers each call with an error in these words, in place of `rpcAnswer`.
  std::optional<std::string> rpcRefusal;
  bool joinsFail = false;
  bool answersPings = true;
  /// Runs right after a join has been answered.
  Action afterJoin;

  /// Whose, and when.
  std::vector<std::pair<std::string, Seconds>> logins;
  /// The backend session that each login carried.
  std::vector<std::string> proofs;
  int socketsOpened = 0;
  /// One line for each request and message, as in "rpc ID PAYLOAD", "join ID METADATA" and "OP STATE".
  std::vector<std::string> heard;

private:
  void Receive(const Json& envelope);

  const IClock& _clock;
  std::unique_ptr<IWebSocket> _socket;
  Subscription _receiving;
};

struct RecordedBalances final : IBalanceService {
  void LoadBalanceAsync(BalanceId id, AmountCallback, Action) override { loaded.push_back(id.value_or("default")); }
  void UpdateBalanceAsync(BalanceAdjustment, AmountCallback, Action) override {}
  void SetBalanceAsync(BalanceId, std::int64_t, AmountCallback) override {}
  void DeleteBalanceAsync(BalanceId, Action) override {}

  std::vector<std::string> loaded;
};

struct SwitchedRecorder final : IMatchRecorder {
  bool Enabled() const override { return enabled; }
  bool Replaying() const override { return replaying; }
  void AddState(const GodViewDTO&) override { ++recorded; }

  bool enabled = false;
  bool replaying = false;
  int recorded = 0;
};

class ConnectionFixture : public PlatformTest {
protected:
  ConnectionFixture();

  /// Callbacks that write to `events`.
  Action Note(const std::string& event) {
    return [this, event] { events.push_back(event); };
  }
  IPokerService::Failure NoteFailure() {
    return [this](const std::string& reason) { events.push_back("failed: " + reason); };
  }
  template <class... Args>
  void Watch(Event<Args...>& event, const std::string& name) {
    _watching += event.Subscribe([note = Note(name)](Args...) { note(); });
  }

  std::vector<std::string> events;
  ScriptedMatchServer server{clock};
  User user;
  /// The backend session whose token the match server's login carries.
  FakeSession login{{{.Id = "u1"}, "backend token"}};
  IAppPausedProxy app;
  RecordedBalances balances;
  SwitchedRecorder timeMachine;
  FeatureConfigModel featureConfig;
  SignalBus signals;
  Container container{&services};
  NakamaService& nakama = Install().Get<NakamaService>();
  IPokerService& poker = container.Get<IPokerService>();
  PokerModel& model = container.Get<PokerModel>();

private:
  Container& Install();

  Subscriptions _watching;
};

}  // namespace vorlix
