/*
 * Tests the match server from outside, through clients that log in, join and send op codes, and
 * through the accounts that its chips come from and return to. The first tests deal with
 * admission, sockets, malformed input and testers' privileges, the next with ring tables, and then
 * come tournaments and the invented profiles of bots. Most of them seat people, send moves or let
 * the clock run, and then compare the latest snapshot or the balances. Where the cards matter, the
 * next deal is rigged before the players sit down, because the hand may start as soon as they
 * have.
 */
#include <set>

#include "platform/crypto/Crypto.h"
#include "platform/runtime/Text.h"
#include "sandbox/match/internal/Strangers.h"
#include "sandbox/match/tests/MatchServerFixture.h"

namespace vorlix::sandbox {
namespace {

using holdem::CardsNamed;
using testing::ElementsAre;
using testing::IsEmpty;

using MatchServerTest = MatchServerFixture;
using RingTableTest = MatchServerFixture;
using SitAndGoTest = MatchServerFixture;

// The cards go out in pairs in the order of the players, and the last five are the board. Seat 3
// thus holds AH KH and makes the royal flush, while seats 1 and 5 can only play the board's
// straight flush to the queen.
Json RoyalFlushScenario() {
  Json scenario{{"players", {{{"seat", 1}}, {{"seat", 3}}, {{"seat", 5}}}}, {"my_seat", 3}, {"dealer_seat", 3}};
  for (const holdem::Card& card : CardsNamed("2S 3S AH KH 2C 3C QH JH 10H 9H 8H")) {
    scenario["cards"].push_back({{"rank", card.RankName()}, {"suit", card.SuitName()}});
  }
  return scenario;
}

TEST_F(MatchServerTest, AdmitsOnlyAPlayerWhoProvesALiveBackendSession) {
  // The balances may be zero, but the entries must be there, as they are what makes ann and bob
  // known to the backend.
  for (const char* const user : {"ann", "bob"}) accounts.balances[user] = 0;
  accounts.sessions = {{"ann's", "ann"}, {"bob's", "bob"}};
  struct Case {
    const char* What;
    const char* Id;
    Json Vars;
    int WithPrivileges;
    int WithoutThem;
  };
  // The two numbers are the statuses expected with and without testers' privileges. They differ
  // only for the id that the backend does not know: privileges let a stranger in, but never
  // somebody who uses a known player's id without that player's session.
  const Case cases[] = {
      {"the id alone", "ann", Json(), 401, 401},
      {"another player's session", "ann", {{"session_token", "bob's"}}, 401, 401},
      {"a session that is not live", "ann", {{"session_token", "forged"}}, 401, 401},
      {"an empty session", "ann", {{"session_token", ""}}, 401, 401},
      {"a session that is no text", "ann", {{"session_token", 5}}, 401, 401},
      {"variables that are no object", "ann", Json::array({"ann's"}), 401, 401},
      {"the player's own session", "ann", {{"session_token", "ann's"}}, 200, 200},
      {"an id that the backend does not know", "stranger", Json(), 200, 401},
      {"no id", "", {{"session_token", "ann's"}}, 400, 400},
  };
  for (const bool privileges : {true, false}) {
    serverSettings.Debug = privileges;
    Restart();
    // A wrong server key is refused even with a live session of the player's own, whatever the
    // privileges.
    EXPECT_EQ(WireClient::LogIn(*server, "ann", {{"session_token", "ann's"}}, "guess").Status, 401);
    for (const Case& test : cases) {
      EXPECT_EQ(WireClient::LogIn(*server, test.Id, test.Vars).Status,
                privileges ? test.WithPrivileges : test.WithoutThem)
          << test.What << (privileges ? " with testers' privileges" : "");
    }
  }
}

TEST_F(MatchServerTest, ATokenCarriesTheLoginsVariablesAndOnlyLivesSoLong) {
  accounts.balances["ann"] = 0;
  accounts.sessions = {{"ann's", "ann"}};
  // A variable's name must not be able to end the claim early and add one of its own.
  const Json vars{{"session_token", "ann's"}, {R"(x"},"uid":"bob","y":{")", "z"}};
  const std::string token = Json::parse(WireClient::LogIn(*server, "ann", vars).Body).at("token");
  // The token has three parts divided by dots, and the middle one is Base64 that anybody can read
  // without a key.
  const std::string readable = crypto::FromBase64(text::Split(token, '.').at(1)).value();
  const Json claims = Json::parse(readable);
  EXPECT_EQ(claims["uid"], "ann");
  // The backend session's token would open the whole account to whoever sees the socket's address.
  EXPECT_FALSE(text::Contains(readable, "ann's"));
  // The session's token has been replaced by an id derived from it, and the odd name has come
  // through as a plain name.
  EXPECT_EQ(claims["vrs"], (Json{{"session_id", MemoryAccounts::IdOf("ann's")}, {R"(x"},"uid":"bob","y":{")", "z"}}));

  // Strangers, whom testers' privileges let in.
  const auto tokenOf = [&](const char* user) {
    return Json::parse(WireClient::LogIn(*server, user).Body).value("token", "");
  };
  const auto statusWith = [&](const std::string& token) {
    // RefuseSocket returns nothing for a socket it would accept; 101, the status of a successful
    // WebSocket handshake, stands for that here.
    return server->RefuseSocket({.Url = "/ws?token=" + token}).value_or(HttpResponse{101}).Status;
  };
  const std::string cat = tokenOf("cat");
  const std::string dan = tokenOf("dan");
  EXPECT_EQ(statusWith(cat), 101);
  // Dan's claims with the last part of cat's token: each half is genuine, but the signature
  // belongs to other claims.
  EXPECT_EQ(statusWith(dan.substr(0, dan.rfind('.')) + cat.substr(cat.rfind('.'))), 401);
  EXPECT_EQ(statusWith(""), 401);
  Skip(2h);
  EXPECT_EQ(statusWith(cat), 401);
}

TEST_F(MatchServerTest, ATokenEndsWithTheBackendSessionThatItsLoginProved) {
  auto [ann, bob] = Seated("ring", "ann", "bob");
  const std::string annsSession = ann.SessionToken;
  const auto tokenOf = [&](const std::string& session) {
    return Json::parse(WireClient::LogIn(*server, "ann", {{"session_token", session}}).Body).value("token", "");
  };
  const auto statusWith = [&](const std::string& token) {
    return server->RefuseSocket({.Url = "/ws?token=" + token}).value_or(HttpResponse{101}).Status;
  };
  // A second token from the same session, never used for a socket, so that the logout can be seen
  // to end tokens as well as connections.
  const std::string token = tokenOf(annsSession);
  ASSERT_EQ(statusWith(token), 101);
  // One session of ann's, to another device, which stays.
  accounts.sessions["ann's phone"] = "ann";
  WireClient& phone = clients.emplace_back(*server, "ann", "ann's phone");

  // LogOut announces the end, which is why ann's socket closes without a request of hers. The
  // phone has a session of its own and is not touched.
  accounts.LogOut(annsSession);
  EXPECT_FALSE(ann.IsConnected()) << "the open socket closes";
  EXPECT_EQ(statusWith(token), 401);
  EXPECT_EQ(tokenOf(annsSession), "");
  EXPECT_TRUE(phone.IsConnected());
  EXPECT_TRUE(bob.IsConnected());
  EXPECT_TRUE(bob.Request("ping", Json::object()).contains("pong"));

  // A session that the clock ends is not announced: the socket's next request finds it out.
  for (const char* request : {"rpc", "match_join"}) {
    SCOPED_TRACE(request);
    accounts.sessions["ann's phone"] = "ann";
    phone.Connect();
    ASSERT_TRUE(phone.IsConnected());
    // Erased straight from the map, so no event is raised as LogOut would.
    accounts.sessions.erase("ann's phone");
    // The first letter tells the two requests apart: a procedure call needs an id and a payload, a
    // join only the match.
    const Json body = *request == 'r' ? Json{{"id", "play_poker"}, {"payload", R"({"table_config_id":"ring"})"}}
                                      : Json{{"match_id", bob.MatchId}};
    EXPECT_EQ(phone.Request(request, body)["error"]["message"], "The backend session of this socket has ended");
    EXPECT_FALSE(phone.IsConnected());
  }
}

TEST_F(MatchServerTest, AnAccountHoldsAFewSocketsAndTheOldestGiveWay) {
  auto [ann, bob] = Seated("ring", "ann", "bob");
  // Each new client connects on construction, so with the first one ann opens 21 sockets, of which
  // the newest 4 remain.
  for (int socket = 0; socket < 20; ++socket) clients.emplace_back(*server, "ann", ann.SessionToken);
  const auto anns = std::ranges::count_if(
      clients, [](const WireClient& client) { return client.UserId == "ann" && client.IsConnected(); });
  EXPECT_EQ(anns, 4);
  EXPECT_FALSE(ann.IsConnected());
  EXPECT_TRUE(clients.back().IsConnected());
  EXPECT_TRUE(bob.IsConnected());
  // The newest socket takes the seat back, as after any lost connection.
  WireClient& newest = clients.back();
  // This client has never called Play and so knows no match of its own.
  newest.MatchId = bob.MatchId;
  ASSERT_TRUE(newest.Join());
  // Ann's closed client still has the last snapshot it heard, which names the seat she held.
  EXPECT_EQ(newest.State()["seat"], ann.State()["seat"]);
}

TEST_F(MatchServerTest, ShrugsOffMalformedMessages) {
  auto [ann, bob] = Seated("ring", "ann", "bob");
  for (const char* text : {"", "[", "7", R"({"rpc": 5})", R"({"match_data_send": {"op_code": [], "data": "%"}})"}) {
    // Nothing is expected of these texts themselves; the ping further down shows that the socket
    // has outlived them.
    ann.SendText(text);
  }
  EXPECT_TRUE(ann.Rpc("no_such_procedure", Json::object()).contains("error"));
  EXPECT_TRUE(ann.Request("match_join", {{"match_id", 5}}).contains("error"));
  EXPECT_TRUE(ann.Request("ping", Json::object()).contains("pong"));
  ann.Send(AddChips, Amount(-500));
  ann.Send(AddChips, Amount(std::numeric_limits<std::int64_t>::max()));
  // The buy-in took 10,000 of the 50,000, and neither the negative nor the enormous top-up has
  // moved a chip since.
  EXPECT_EQ(accounts.balances["ann"], 40'000);
  ann.Send(Raise, Amount(std::numeric_limits<std::int64_t>::max()));
  // An oversized raise is cut to what the player has, here the whole buy-in, and does not
  // overflow.
  EXPECT_EQ(ann.State()["bet"], 10'000);
}

/// Arrays, one inside another.
Json Nested(int levels) {
  Json value = Json::array();
  // Starts at 1 because the empty array is a level already: Nested(3) is [[[]]], wrapped twice.
  for (int level = 1; level < levels; ++level) value = Json::array({value});
  return value;
}

TEST_F(MatchServerTest, WhatIsNestedPastTheBoundIsUnreadableWhereverItComes) {
  auto [ann, bob] = Seated("ring", "ann", "bob");
  constexpr int Chat = 60;
  // Whether the input was read, when the whole of it is nested that many levels deep.
  const std::pair<const char*, std::function<bool(int)>> inputs[] = {
      {"a login",
       [&](int levels) {
         const Json body{{"id", "ann"}, {"vars", {{"session_token", ann.SessionToken}}}, {"x", Nested(levels - 1)}};
         return server
                    ->Handle({.Method = "POST",
                              .Url = "/v2/account/authenticate/custom",
                              .Headers = {{"Authorization", "Basic " + crypto::ToBase64("key:")}},
                              .Body = body.dump()})
                    .Status == 200;
       }},
      {"a socket message", [&](int levels) { return ann.Request("ping", Nested(levels - 1)).contains("pong"); }},
      {"a procedure's payload",
       [&](int levels) {
         return !ann.Rpc("play_poker", {{"table_config_id", "ring"}, {"x", Nested(levels - 1)}}).contains("error");
       }},
      {"a match message's payload",
       [&](int levels) {
         // Empties the list first, so that it holds the chat message alone if bob's payload was
         // read, and nothing if it was not.
         ann.TakeOps();
         bob.Send(Chat, {{"message", "hi"}, {"x", Nested(levels - 1)}});
         return ann.TakeOps() == std::vector{Chat};
       }},
  };
  for (const auto& [input, isRead] : inputs) {
    // Both sides of the bound are tried, so a limit that is off by one in either direction fails.
    EXPECT_TRUE(isRead(MaxJsonDepth)) << input;
    EXPECT_FALSE(isRead(MaxJsonDepth + 1)) << input;
  }
}

TEST_F(MatchServerTest, WithoutDebugThereAreNoTestersPrivileges) {
  serverSettings.Debug = false;
  Restart();

  WireClient& ann = Person("ann");
  // Asks for a rigged deal, control of the bots and an empty table, none of which may be granted
  // now.
  ann.Play("ring", {{"scenario", RoyalFlushScenario()}, {"control_bots", true}, {"number_fill_bots", 0}});
  EXPECT_EQ(ann.State()["total_bots"], 5) << "the bots fill the table as for anybody";
  ann.Send(SetStack, Amount(777'777));
  ann.Send(2000);
  ann.Send(AddChips, Amount(5000));
  // Two snapshots and nothing else: the request 2000 brings no 2100, as it does for a tester.
  EXPECT_THAT(ann.TakeOps(), ElementsAre(10, 10));
  // The scenario would have put her in seat 3.
  EXPECT_EQ(ann.State()["seat"], 1);
  // The total is still the buy-in, so neither the 777,777 nor the 5000 has reached the seat.
  EXPECT_EQ(Table().Seats[0].Stack + Table().Seats[0].PendingChips, 10'000);
}

TEST_F(MatchServerTest, ATesterPlaysARiggedHandFromEverySeat) {
  WireClient& ann = Person("ann");
  Json duplicated = RoyalFlushScenario();
  // The same card twice cannot be dealt, and the whole scenario is refused.
  duplicated["cards"][1] = duplicated["cards"][0];
  EXPECT_FALSE(ann.Play("", {{"scenario", duplicated}}));

  ASSERT_TRUE(ann.Play("", {{"scenario", RoyalFlushScenario()}, {"control_bots", true}, {"player_timeout", 99}}));
  ann.Send(2000);
  // One state for each of the three seats, as the tester plays them all.
  EXPECT_EQ(ann.Last(2100)["states"].size(), 3U);
  // The first turn also waits for the deal to be seen.
  for (const auto& [seat, timeLeft] : {std::pair{3, 102}, {5, 99}, {1, 99}}) {
    EXPECT_EQ(ann.State()["seat"], seat);
    EXPECT_EQ(ann.State()["active_seat_time_left"], timeLeft);
    ann.Send(Raise, Amount(1'000'000));
  }
  ASSERT_TRUE(RunUntil([&] { return Table().HandHasEnded; }));
  EXPECT_EQ(ann.State()["pots"][0]["winner_hand"], "Royal Flush");
  EXPECT_EQ(ann.State()["pots"][0]["winner_seats"], Json{3});
  // The record writes the ten as T, unlike the scenario's 10H.
  EXPECT_EQ(accounts.lastHands["ann"].WinningHand, "AH KH QH JH TH");
}

TEST_F(RingTableTest, OnlyASeedMakesTwoServersDealAlike) {
  // A seed of 5 must give both servers the same cards, and no seed must give them different ones.
  // Four cards in order can fall in 52 * 51 * 50 * 49 = 6,497,400 ways, so a chance match is very
  // unlikely.
  for (const auto& [seed, alike] : {std::pair{std::optional<std::uint64_t>(5), true}, {std::nullopt, false}}) {
    serverSettings.Seed = seed;
    std::vector<holdem::Cards> deals;
    for (int run = 0; run < 2; ++run) {
      Restart();
      // The old clients belong to the server that has just been replaced; without them, Seated
      // starts with new connections.
      clients.clear();
      Seated("ring", "ann", "bob");
      holdem::Cards dealt;
      for (const SeatTruth& seat : Table().Seats) dealt.insert(dealt.end(), seat.Hole.begin(), seat.Hole.end());
      ASSERT_EQ(dealt.size(), 4u);
      deals.push_back(dealt);
    }
    EXPECT_EQ(deals[0] == deals[1], alike) << (seed ? "seeded" : "unseeded");
  }
}

TEST_F(RingTableTest, OnlyTheFirstSnapshotOfAStepShowsProgress) {
  auto [ann, bob] = Seated("ring", "ann", "bob");
  std::string seen;
  const auto watching = ann.Heard.Subscribe([&](const WireClient::Message& message) {
    // Writes one letter for each snapshot: P if it shows progress, u if it only updates the
    // players.
    if (message.Op == 10) seen += Json::parse(message.Payload)["update_only_players"] ? 'u' : 'P';
  });
  WireClient& eve = Person("eve");
  eve.Play("ring");
  // Eve has not been sent this step before, so for her the snapshot is new, while ann gets a mere
  // update about the newcomer.
  EXPECT_EQ(eve.State()["update_only_players"], false);
  // Bob is not on turn, and ann cannot check while she owes half the big blind. Neither move
  // advances the play; only her fold does.
  bob.Send(Call);
  ann.Send(Check);
  ann.Send(Fold);
  eve.Send(Leave);
  for (const std::string& lastSeen : {ann.State().value("id", ""), std::string()}) {
    ann.Drop();
    ann.Connect();
    ann.Join(lastSeen);
  }
  // The single P is the fold. What follows it, eve's leaving and ann's two returns, repeats a step
  // that ann has been shown, whatever id she names when she joins.
  EXPECT_EQ(seen, "uuPuuu");
}

TEST_F(RingTableTest, SeatsAndCardsComeFromTheServerNotFromTheMessage) {
  auto [ann, bob] = Seated("ring", "ann", "bob");
  // The message claims another seat and another user, and its text needs escaping. The server puts
  // in the sender's real seat and id, and passes on the text unharmed.
  ann.Send(60, {{"message", "say \"hi\"\n\\ é"}, {"seat", "9"}, {"userId", "bob"}});
  EXPECT_EQ(bob.Last(60), (Json{{"seat", 1}, {"message", "say \"hi\"\n\\ é"}, {"userId", "ann"}}));

  bob.TakeOps();
  // Cards cannot be shown while the hand is still being played, so bob hears nothing.
  ann.Send(90);
  EXPECT_THAT(bob.TakeOps(), IsEmpty());
  ann.Send(Fold);
  // After the fold the same request works, but the seat and the cards sent along are ignored in
  // favour of those the server knows.
  ann.Send(90, {{"seat", 2}, {"cards", Json::array()}});
  EXPECT_EQ(bob.Last(90), (Json{{"seat", 1}, {"cards", ann.State()["hand"]}}));
}

TEST_F(RingTableTest, ADroppedSeatIsHeldAndThenCashedOut) {
  auto [ann, bob] = Seated("ring", "ann", "bob");
  const std::string lastSeen = bob.State()["id"];
  bob.Drop();
  // The hand ends while bob is away, and he wins ann's small blind of 50.
  ann.Send(Fold);
  bob.Connect();
  ASSERT_TRUE(bob.Join(lastSeen));
  EXPECT_EQ(bob.State()["hand_has_ended"], true);
  // He names the last snapshot he saw, but the end of the hand came after it and is shown to him
  // as progress.
  EXPECT_EQ(bob.State()["update_only_players"], false);
  // 40,000 in the account and a recorded stake of 10,050.
  EXPECT_EQ(accounts.Worth("bob"), 50'050);

  bob.Drop();
  // The seat is still held after 139 s, so the balance lacks the stake; by 142 s it has been
  // cashed out.
  Run(139s);
  EXPECT_EQ(accounts.balances["bob"], 40'000);
  Run(3s);
  EXPECT_EQ(accounts.balances["bob"], 50'050);
}

TEST_F(RingTableTest, LeavingFoldsAndPaysAtOnceUnlessAllIn) {
  // Ann makes three aces against bob's seven and deuce, so the winner is known in advance.
  server->BackDoor().RigNextDeal({{{1, CardsNamed("AH AS")}, {3, CardsNamed("7C 2D")}}, CardsNamed("AD KS 9C 4H 3H")});
  auto [ann, bob] = Seated("ring", "ann", "bob");
  ann.Send(Raise, Amount(10'000));
  ann.Send(Leave);
  // Ann is all in and can still win, so she keeps her seat after leaving. Until the hand is over
  // she is offered no other game, only the match she is in.
  const Json offer = ann.Rpc("play_tournament", Json::object());
  EXPECT_EQ(offer, (Json{{"match_id", bob.MatchId}, {"valid", false}}));

  bob.Send(Call);
  bob.Send(Leave);
  Run(30s);
  // Her remaining 40,000 and the whole pot of 20,000, paid although she had left before the call.
  EXPECT_EQ(accounts.balances["ann"], 60'000);
  EXPECT_EQ(ann.Rpc("get_match_list", {{"query", "+label.match_id:" + bob.MatchId}}), Json::object());

  ann.Play("ring");
  bob.Play("ring");
  bob.Send(Leave);
  // Bob had 40,000 after losing his first stake. He buys in for 10,000, posts the big blind of 100
  // and leaves with 9,900.
  EXPECT_EQ(accounts.balances["bob"], 39'900);
  EXPECT_EQ(ann.State()["hand_has_ended"], true);
}

TEST_F(RingTableTest, AnAllInGetsBackWhatNobodyMatchedAndIsPlayedOutFaceUp) {
  auto [ann, bob] = Seated("ring", "ann", "bob");
  const auto cardsShown = [](const Json& state, const std::string& userId) {
    for (const Json& player : state["players"]) {
      if (player["dorrix_id"] == userId) return player["cards"].size();
    }
    // No seat has that many cards, so a player missing from the snapshot fails the comparison
    // instead of passing for one with hidden cards.
    return std::size_t{99};
  };
  // Folded to, the shove wins the big blind and the 100 of it that was matched, not its own 9,900 on top.
  ann.Send(Raise, Amount(1'000'000));
  bob.Send(Fold);
  EXPECT_EQ(ann.State()["pots"], (Json{{{"total", 200},
                                        {"winnings_per_player", 200},
                                        {"winner_pot", 200},
                                        {"players", {"1"}},
                                        {"winner_seats", {1}},
                                        {"winner_hand", ""},
                                        {"winner_cards", Json::array()}}}));
  EXPECT_EQ(ann.State()["pots_total"], 200);
  EXPECT_EQ(ann.State()["total_winner_pot"], 200);
  // 9,900 comes back unmatched and the pot of 200 is added: 10,100.
  EXPECT_EQ(ann.State()["stack"], 10'100);
  EXPECT_EQ(cardsShown(bob.State(), "ann"), 0u);

  // Called, the hands still in are turned over before the board is dealt, and a folded one stays hidden.
  WireClient& eve = Person("eve");
  eve.Play("ring");
  // Eve came in during the first hand and can only take part from the second.
  ASSERT_TRUE(RunUntil([&] { return Table().HandsDealt == 2; }));
  bob.Send(Raise, Amount(1'000'000));
  eve.Send(Fold);
  ann.Send(Call);
  for (const Json& state : {eve.State(), ann.State()}) {
    EXPECT_EQ(state["hand_has_ended"], false);
    EXPECT_EQ(state["all_players_all_in"], true);
    // The board is still empty, although both hands are already face up.
    EXPECT_EQ(state["table"].size(), 0u);
    EXPECT_EQ(cardsShown(state, "bob"), 2u);
  }
  EXPECT_EQ(cardsShown(eve.State(), "ann"), 2u);
  EXPECT_EQ(cardsShown(bob.State(), "eve"), 0u);
  // Bob has 9,900 left after losing a big blind and puts it all in; ann, who has more, matches
  // just that. The other 50 is what eve folded.
  EXPECT_EQ(ann.State()["pots"][0]["total"], 9'900 * 2 + 50);
}

TEST_F(RingTableTest, WhoTimesOutIntoAFoldSitsOutAtOnceAndIsKickedInTheEnd) {
  auto [ann, bob] = Seated("ring", "ann", "bob");
  // The first turn of a hand waits for the deal to be seen, in whole seconds.
  EXPECT_EQ(ann.State()["active_seat_time_left"], 13);
  // The clock had 10 s for the turn and 3 s for the deal. The two runs stop shortly before and
  // shortly after those 13 s.
  Run(12.8s);
  EXPECT_EQ(ann.State()["playing"], true);
  Run(0.3s);
  EXPECT_EQ(ann.State()["playing"], false);
  EXPECT_EQ(ann.State()["sitted"], false);
  Run(6s);
  EXPECT_EQ(ann.State()["sitted"], false);
  // With ann sitting out there is nobody to deal against, so the table waits, and the old pots are
  // gone from the snapshot.
  EXPECT_EQ(bob.State()["waiting_for_players"], true);
  EXPECT_FALSE(bob.State().contains("pots"));
  Skip(5min);
  EXPECT_EQ(ann.TakeOps().back(), 500);
  // The kick cashes her out: 40,000 and the stack of 9,950, which is short of the small blind she
  // timed out on.
  EXPECT_EQ(accounts.balances["ann"], 49'950);
}

TEST_F(RingTableTest, ATurnThatRunsOutChecksWhenThatIsFreeFoldsOnlyToABetAndLeavesTheRestOfTheHandToThePlayer) {
  auto [ann, bob] = Seated("ring", "ann", "bob");
  // Ann's call leaves bob in the big blind with nothing to pay, so his lapsed turn becomes a
  // check, not a fold.
  ann.Send(Call);
  Run(10.1s);
  EXPECT_EQ(bob.State()["last_player_action"]["op_code"], Check);
  EXPECT_EQ(bob.State()["playing"], true);
  EXPECT_EQ(bob.State()["sitted"], true);
  ASSERT_EQ(bob.State()["table_street"], "flop");
  // The flop is his turn all the same, on a clock of its own that waits for the flop to be seen.
  ASSERT_EQ(bob.State()["active_seat"], bob.State()["seat"]);
  EXPECT_EQ(bob.State()["active_seat_time_left"], 13);
  Run(12.8s);
  EXPECT_EQ(bob.State()["active_seat"], bob.State()["seat"]);
  Run(0.3s);
  EXPECT_EQ(bob.State()["last_player_action"]["op_code"], Check);
  ASSERT_EQ(ann.State()["active_seat"], ann.State()["seat"]);
  ann.Send(Raise, Amount(200));
  // A turn within the same street has no new cards to wait for and gets the bare 10 s.
  EXPECT_EQ(bob.State()["active_seat_time_left"], 10);
  Run(10.1s);
  EXPECT_EQ(bob.State()["last_player_action"]["op_code"], Fold);
  EXPECT_EQ(bob.State()["hand_has_ended"], true);
  // Only the fold sits him out; after the two checks he was still in.
  EXPECT_EQ(bob.State()["sitted"], false);
  Run(6s);
  EXPECT_EQ(bob.State()["sitted"], false);
}

TEST_F(RingTableTest, WhoSitsBackInAfterATimeOutIsToldAtOnceAndDealtTheNextHand) {
  auto [ann, bob] = Seated("ring", "ann", "bob");
  WireClient& eve = Person("eve");
  ASSERT_TRUE(eve.Play("ring"));
  ann.Send(Fold);
  // The second hand is the first with three players, so that it can outlast one of them timing
  // out.
  ASSERT_TRUE(RunUntil([&] { return Table().HandsDealt == 2; }));
  // Whoever is first to act lets the time run out, and the hand goes on between the other two.
  WireClient* const sleeper = ann.State()["active_seat"] == ann.State()["seat"]   ? &ann
                              : bob.State()["active_seat"] == bob.State()["seat"] ? &bob
                                                                                  : &eve;
  Run(13.1s);
  ASSERT_EQ(sleeper->State()["sitted"], false);
  // The hand must still be running here, since sitting back in during it is what is being tested.
  ASSERT_EQ(sleeper->State()["hand_has_ended"], false);
  sleeper->Send(Sit, {{"value", true}});
  EXPECT_EQ(sleeper->State()["sitted"], true);
  ASSERT_TRUE(RunUntil([&] { return Table().HandsDealt == 3; }));
  EXPECT_EQ(sleeper->State()["dealt_into_round"], true);
}

TEST_F(RingTableTest, AMoveOfTheirOwnAfterATimeOutKeepsThePlayerDealtIn) {
  auto [ann, bob] = Seated("ring", "ann", "bob");
  ann.Send(Call);
  Run(10.1s);
  ASSERT_EQ(bob.State()["active_seat"], bob.State()["seat"]);
  // The check on the flop is bob's own move and clears what the lapsed turn before it had left
  // behind. He folds afterwards, so being dealt in again cannot come from still playing the hand.
  bob.Send(Check);
  ann.Send(Raise, Amount(200));
  bob.Send(Fold);
  Run(6s);
  EXPECT_EQ(bob.State()["sitted"], true);
  EXPECT_EQ(bob.State()["dealt_into_round"], true);
}

TEST_F(RingTableTest, ATopUpWaitsForTheHandAndSeatsThePennilessAgain) {
  auto [ann, bob] = Seated("ring", "ann", "bob");
  WireClient& eve = Person("eve", 199);
  // Eve has less than the table's smallest buy-in, so she gets a seat but is not sitting in.
  ASSERT_TRUE(eve.Play("ring"));
  EXPECT_EQ(eve.State()["sitted"], false);
  // One chip more than she owns: the top-up is refused as a whole, not cut to her balance.
  eve.Send(AddChips, Amount(200));
  EXPECT_EQ(eve.State()["stack"], 0);
  eve.Send(AddChips, Amount(199));
  EXPECT_EQ(eve.State()["sitted"], true);

  ann.Send(AddChips, Amount(50));
  // The small blind has left 9,950, and the 50 she bought waits until the hand is over. Her fold
  // ends it, and the stack becomes 10,000.
  EXPECT_EQ(ann.State()["stack"], 9950);
  ann.Send(Fold);
  EXPECT_EQ(ann.State()["stack"], 10'000);
  // The purchase only moved chips from the account to the stake, so all she has lost is the blind.
  EXPECT_EQ(accounts.Worth("ann"), 49'950);
}

TEST_F(RingTableTest, BotsFillTheTableAndMakeRoomForPeople) {
  // With -1 the bots take all the seats that are left, five of six.
  Person("p0").Play("ring", {{"number_fill_bots", -1}});
  EXPECT_EQ(clients[0].State()["total_bots"], 5);
  for (const char* const name : {"p1", "p2", "p3", "p4", "p5", "p6"}) {
    Run(3s);
    ASSERT_TRUE(Person(name).Play("ring", Json::object()));
  }
  // The sixth person has taken the last bot's seat, and the seventh finds the table full and gets
  // another one.
  EXPECT_EQ(clients[5].MatchId, clients[0].MatchId);
  EXPECT_EQ(clients[0].State()["total_bots"], 0);
  EXPECT_NE(clients[6].MatchId, clients[0].MatchId);
}

TEST_F(RingTableTest, ASecondDeviceTakesTheSeatOver) {
  auto [ann, bob] = Seated("ring", "ann", "bob");
  WireClient& tablet = Person("ann");
  // The offer is not valid because ann already sits at a table, but it names the match, which Join
  // then uses.
  EXPECT_FALSE(tablet.Play("ring"));
  ASSERT_TRUE(tablet.Join());
  EXPECT_EQ(ann.TakeOps().back(), 2);
  // The first device has lost the seat, so its fold must not count.
  ann.Send(Fold);
  EXPECT_EQ(tablet.State()["playing"], true);
  // One buy-in, not two: the second device took over the seat with its chips.
  EXPECT_EQ(accounts.balances["ann"], 40'000);
}

TEST_F(SitAndGoTest, TheWaitingRoomAnnouncesEveryChangeAndRefundsWhoLeaves) {
  // One chip short of the entry fee of 1000.
  EXPECT_FALSE(Person("poor", 999).Play("sng"));
  auto [ann, bob] = Seated("sng", "ann", "bob");
  ann.Send(Check);
  EXPECT_THAT(ann.TakeOps(), IsEmpty());
  Run(10s);
  // The two arrivals are announced together in one message, which comes only once time passes.
  EXPECT_THAT(ann.TakeOps(), ElementsAre(3));
  EXPECT_EQ(ann.Last(3).size(), 2U);

  bob.Send(Leave);
  // The fee is paid back in full, as the tournament has not begun.
  EXPECT_EQ(accounts.balances["bob"], 50'000);
  Run(1s);
  Seated("sng", "bob", "eve");
  Run(2s);
  // One announcement for bob's leaving and one for the two arrivals that fill the table; then the
  // start, and with the first deal a snapshot.
  EXPECT_THAT(ann.TakeOps(), ElementsAre(3, 3, 4, 10));
}

TEST_F(SitAndGoTest, PlacesFollowTheStacksAndAreToldAfterThePayout) {
  server->BackDoor().RigNextDeal(
      {{{1, CardsNamed("AH AS")}, {4, CardsNamed("7C 2D")}, {7, CardsNamed("8C 2S")}}, CardsNamed("AD KS 9C 4H 3H")});
  auto [ann, bob, eve] = Seated("sng", "ann", "bob", "eve");
  Run(2s);
  // Bob's stack is now the shortest, which decides between him and eve when both go out in the
  // same hand.
  bob.Send(SetStack, Amount(500));
  for (WireClient& player : clients) player.Send(Raise, Amount(5000));
  eve.Drop();
  ASSERT_TRUE(RunUntil([&] { return Table().HandHasEnded; }));
  // The snapshot of the finished hand is still the last message; the places are told some time
  // later.
  EXPECT_EQ(ann.TakeOps().back(), 10);
  Run(20s);
  EXPECT_EQ(ann.Last(5), (Json{{"position", 1}, {"amount", 2000}}));
  EXPECT_EQ(bob.Last(5), (Json{{"position", 3}, {"amount", 0}}));
  // The fee of 1000 is taken from each of them and the prize added: ann 50,000 - 1000 + 2000, eve
  // 50,000 - 1000 + 700. Eve is paid although she is disconnected.
  EXPECT_EQ(accounts.balances, (decltype(accounts.balances){{"ann", 51'000}, {"bob", 49'000}, {"eve", 49'700}}));

  // Ann has her result, so any further message to her fails the test, also when eve comes back for
  // hers.
  const auto silence = ann.Heard.Subscribe([](const auto& message) { ADD_FAILURE() << message.Op; });
  eve.Connect();
  ASSERT_TRUE(eve.Join());
  EXPECT_EQ(eve.Last(5)["position"], 2);
  Run(150s);
  EXPECT_THAT(server->BackDoor().Tables(), IsEmpty());
}

TEST_F(SitAndGoTest, ThoseWhoGoOutInOneHandArePlacedByTheStacksTheyBroughtAndShareATie) {
  const auto place = [](int position, int amount) { return Json{{"position", position}, {"amount", amount}}; };
  struct Case {
    const char* Shortened;
    Json Bob;
    Json Eve;
  };
  // Eve's eight beats bob's seven in every case, so the better hand cannot be what places them.
  // With equal stacks they share second place, and the prizes for second and third, 700 and 0, are
  // split into 350 each.
  const Case cases[] = {
      {"bob", place(3, 0), place(2, 700)},
      {"eve", place(2, 700), place(3, 0)},
      {"", place(2, 350), place(2, 350)},
  };
  for (const auto& [shortened, bobsPlace, evesPlace] : cases) {
    SCOPED_TRACE(shortened);
    Restart();
    clients.clear();
    // Without this the places and balances of the previous case would still be there.
    accounts.Reset();
    server->BackDoor().RigNextDeal(
        {{{1, CardsNamed("AH AS")}, {4, CardsNamed("7C 2D")}, {7, CardsNamed("8C 2S")}}, CardsNamed("AD KS 9C 4H 3H")});
    auto [ann, bob, eve] = Seated("sng", "ann", "bob", "eve");
    Run(2s);
    // If no name is given, both keep the stack they started with, and the two tie.
    if (*shortened != 0) (shortened == std::string("bob") ? bob : eve).Send(SetStack, Amount(500));
    for (WireClient& player : clients) player.Send(Raise, Amount(5000));
    ASSERT_TRUE(RunUntil([&] { return Table().HandHasEnded; }));
    Run(20s);
    EXPECT_EQ(ann.Last(5), place(1, 2000));
    EXPECT_EQ(bob.Last(5), bobsPlace);
    EXPECT_EQ(eve.Last(5), evesPlace);
    EXPECT_EQ(accounts.places,
              (std::map<std::string, int>{{"ann", 1}, {"bob", bobsPlace["position"]}, {"eve", evesPlace["position"]}}));
  }
}

TEST_F(SitAndGoTest, TheTimeBankLengthensATurnTwice) {
  auto [ann, bob, eve] = Seated("sng", "ann", "bob", "eve");
  ASSERT_TRUE(RunUntil([&] { return Table().HandsDealt == 1; }));
  // Bob is not on turn, so his request does nothing. Of ann's three requests only two count, at 10
  // s each.
  for (WireClient* const player : {&bob, &ann, &ann, &ann}) player->Send(80);
  // The deal's turn waits 3 s for the deal to be seen, and takes 20 s from the bank on top of its 10.
  EXPECT_EQ(bob.State()["active_seat_time_left"], 33);
  EXPECT_EQ(bob.State()["extra_time"], 20);
  EXPECT_EQ(bob.State()["bank_time"], 20);
  // Still seat 1's turn after 32 of the 33 s; two more seconds end it.
  Run(32s);
  EXPECT_EQ(Table().ActiveSeat, 1);
  Run(2s);
  EXPECT_EQ(ann.State()["playing"], false);
  // Unlike at a ring table, a lapsed turn folds the hand but leaves the player sitting in.
  EXPECT_EQ(ann.State()["sitted"], true);
  EXPECT_EQ(ann.State()["extra_time"], 0);
}

TEST_F(SitAndGoTest, ASeatSurvivesLeavingWhileTheBlindsRiseAndItsPlaceWaitsForItsPlayer) {
  // Bots that never bet keep the tournament from being decided before the blinds rise.
  server->BackDoor().SteerBots([](int, const auto&) { return holdem::Move{holdem::Move::Kind::Check}; });
  WireClient& ann = Person("ann");
  ann.Play("sng", Json::object());
  ASSERT_TRUE(RunUntil([&] { return Table().HandsDealt == 1; }));
  EXPECT_EQ(ann.State()["table_config"]["time_to_next_level"], 60);
  EXPECT_EQ(ann.State()["table_config"]["next_ante"], 5);
  ann.Send(Leave);
  // Longer than the 60 s of the first level, so the second has begun while she was away.
  Run(100s);
  ASSERT_TRUE(ann.Join());
  EXPECT_EQ(ann.State()["table_config"]["tournament_level"], 2);
  EXPECT_EQ(ann.State()["sitted"], true);

  ann.Send(Leave);
  server->BackDoor().SteerBots({});
  while (accounts.places.empty() && clock.RealTime() < 2h) Skip(1s);
  EXPECT_TRUE(accounts.places.contains("ann"));

  // Its place waits for its player: the match can still be found, and joining it tells the place, for a while.
  const Json query = {{"query", "+label.match_id:" + ann.MatchId}};
  EXPECT_EQ(ann.Rpc("get_match_list", query)["matches"][0]["match_id"], ann.MatchId);
  ASSERT_TRUE(ann.Join());
  EXPECT_EQ(ann.Last(5)["position"], accounts.places.at("ann"));
  // The table is gone after this, and the same query finds no match.
  Run(141s);
  EXPECT_EQ(ann.Rpc("get_match_list", query), Json::object());
}

}  // namespace
}  // namespace vorlix::sandbox

namespace vorlix::sandbox::match {
namespace {

// A bot's figure fits its name: no "Duchess" with a beard or a cap, and no "Big Tex" in a woman's figure, however full
// the table.
TEST(StrangersTest, ABotsFigureFitsItsName) {
  // A fixed seed makes every run draw the same profiles.
  SeededRandom random(7);
  // Figures in neither list suit either kind of name, so the checks below exclude only the
  // opposite list.
  const std::set<std::string> men{"avatar_01", "avatar_04", "avatar_07", "avatar_09", "avatar_10"};
  const std::set<std::string> women{"avatar_02", "avatar_05", "avatar_06", "avatar_12"};
  std::set<std::string> duchessWore;
  for (int table = 0; table < 300; ++table) {
    TableState state;
    for (int seat = 1; seat <= 9; ++seat) {
      // The profile is invented with the seats filled so far in view and seated only afterwards,
      // so the last of nine is drawn for a nearly full table.
      PlayerProfile profile = InventProfile("bot", state, random);
      if (profile.Nickname == "Duchess" || profile.Nickname == "Lady Luck") {
        EXPECT_FALSE(men.contains(profile.Avatar)) << profile.Nickname << " in " << profile.Avatar;
        duchessWore.insert(profile.Avatar);
      }
      if (profile.Nickname == "Big Tex" || profile.Nickname == "Old Pete") {
        EXPECT_FALSE(women.contains(profile.Avatar)) << profile.Nickname << " in " << profile.Avatar;
      }
      // Moves the profile away, so the checks on its name and figure have to come before.
      state.Seats[seat].Profile = std::move(profile);
    }
  }
  // Still one of several figures, not always the same.
  EXPECT_GE(duchessWore.size(), 4u);
}

}  // namespace
}  // namespace vorlix::sandbox::match
