// A match server with accounts in memory, and clients that hear its messages the moment they are sent.
#pragma once

#include <nlohmann/json.hpp>

#include "sandbox/match/MatchServer.h"
#include "tests/harness/TestPlatform.h"

namespace vorlix::sandbox {

class MemoryAccounts final : public IAccounts {
public:
  std::vector<RingConfig> RingConfigs() override { return {{{"ring", 6, "Normal", "NoLimit", 10}, 100, 200, 10'000}}; }
  std::vector<SitAndGoConfig> SitAndGoConfigs() override {
    return {{{"sng", 3, "Fast", "NoLimit", 10}, 1000, 1500, 60, 20, {{10, 20, 0}, {50, 100, 5}}, {2000, 700}},
            {{"sng-9", 9, "Fast", "NoLimit", 10}, 1000, 1500, 60, 20, {{10, 20, 0}, {50, 100, 5}}, {5000, 3000, 1000}}};
  }

  std::optional<PlayerProfile> FindProfile(const std::string& userId) override;
  std::optional<BackendSession> FindSession(const std::string& sessionToken) override;
  bool IsSessionLive(const std::string& sessionId) override;
  /// Ends the session as a logout would, and says so.
  void LogOut(const std::string& sessionToken);
  std::int64_t ChipBalance(const std::string& userId) override { return balances.at(userId); }
  bool BuyIn(const std::string& userId, const Stake& stake) override;
  void RecordHand(const std::vector<Stake>& sizes, const std::vector<PlayedHand>& players) override;
  void CashOut(const Stake& stake) override;
  void RecordSitAndGo(const std::string& userId, int position, std::int64_t) override { places[userId] = position; }

  /// Forgets every account, session and stake.
  void Reset() {
    balances.clear();
    sessions.clear();
    lastHands.clear();
    places.clear();
    _stakes.clear();
  }

  /// What the user would have after a kill and a restart.
  std::int64_t Worth(const std::string& userId) const;

  std::map<std::string, std::int64_t> balances;
  /// The live backend sessions, and whose they are.
  std::map<std::string, std::string> sessions;
  static std::string IdOf(const std::string& sessionToken);
  std::map<std::string, PlayedHand> lastHands;
  std::map<std::string, int> places;

private:
  std::map<std::string, std::pair<std::string, std::int64_t>> _stakes;
};

class WireClient {
public:
  struct Message {
    int Op = 0;
    std::string Payload;
  };

  /// Logs in with the backend session, if there is one, from the machine of that address.
  WireClient(IServer& server, std::string userId, std::string sessionToken = "", std::string machine = "127.0.0.1");

  /// Null sends no variables.
  static HttpResponse LogIn(IServer& server, const std::string& userId, const Json& vars = {},
                            const std::string& key = "key");
  void Connect();
  void Drop();
  bool IsConnected() const { return _socket != nullptr; }

  void SendText(const std::string& text);
  /// Returns the envelope of the answer, or null if none came.
  Json Request(const std::string& key, const Json& body);
  Json Rpc(const std::string& id, const Json& payload);
  bool Join(const std::string& lastBroadcastId = "");
  /// Finds a match and, if the server offers one, joins it.
  bool Play(const std::string& configId, const Json& debug = {{"number_fill_bots", 0}});
  void Send(int op, const Json& payload = Json::object());

  /// The payload of the latest message with that op code.
  Json Last(int op) const;
  Json State() const { return Last(10); }
  /// The op codes received since the last call, without heartbeats.
  std::vector<int> TakeOps();

  const std::string UserId;
  const std::string SessionToken;
  const std::string Machine;
  std::string MatchId;
  Event<const Message&> Heard;

private:
  class Socket;

  void Hear(std::string_view text);

  IServer& _server;
  IWebSocket* _socket = nullptr;
  std::string _answer;
  std::map<int, std::string> _latest;
  std::vector<int> _ops;
};

class MatchServerFixture : public PlatformTest {
protected:
  enum Op { Fold = 20, Check = 30, Raise = 40, Call = 50, Sit = 70, AddChips = 200, Leave = 600, SetStack = 900 };

  MatchServerFixture() { Restart(); }

  void Restart();
  /// A connected player with an account, who proves it with a live backend session.
  WireClient& Person(const std::string& userId, std::int64_t balance = 50'000,
                     const std::string& machine = "127.0.0.1");
  /// People who have joined one table, without bots.
  template <class... Names>
  auto Seated(const std::string& configId, Names... names) {
    std::tuple<std::conditional_t<true, WireClient&, Names>...> people{Person(names)...};
    std::apply([&](auto&... each) { (each.Play(configId), ...); }, people);
    return people;
  }
  TableTruth Table() { return server->BackDoor().Tables().at(0); }
  static Json Amount(std::int64_t chips) { return {{"amount", std::to_string(chips)}}; }

  MatchSettings serverSettings{.ServerKey = "key", .TokenSecret = "secret", .Seed = random.NextBits()};
  MemoryAccounts accounts;
  std::deque<WireClient> clients;
  std::optional<MatchServer> server;
};

}  // namespace vorlix::sandbox
