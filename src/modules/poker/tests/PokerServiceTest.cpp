/*
 * Drives the poker service against a fake server and compares what comes out on each side. Signals
 * and callbacks are noted by name in one list, events, so their order can be checked, and
 * server.heard keeps what was sent as an op code or call followed by its body. A typical test sits
 * down, which empties both lists, then pushes messages or breaks the network and lets time pass.
 * The log is a third record; it is not emptied on sitting down, so tests count or filter its
 * lines.
 */
#include "modules/poker/tests/ConnectionFixture.h"
#include "modules/signals/PokerSignals.h"

namespace vorlix {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

// The signals are watched from construction, so what a join causes is noted too. A test that needs
// another signal watches it itself, usually after sitting down.
struct PokerServiceTest : ConnectionFixture {
  PokerServiceTest() {
    Watch(poker.ConnectionFailed, "ConnectionFailed");
    Watch(poker.JoinRejected, "JoinRejected");
    Watch(poker.MatchTerminated, "MatchTerminated");
    Watch(poker.TournamentStarted, "TournamentStarted");
    Watch(poker.TournamentEnded, "TournamentEnded");
    Watch(model.StateChanged, "StateChanged");
    Watch(model.KickedByTimeout, "Kicked");
  }

  // Half a second is enough for a find that succeeds. When joins are refused, this returns with
  // the find still pending.
  void Find() {
    poker.FindMatch(std::nullopt, Note("complete"), NoteFailure());
    Run(0.5s);
  }

  // The find's own events and messages are dropped, so the lists a test expects start from a
  // seated player.
  void SitDown() {
    Find();
    events.clear();
    server.heard.clear();
  }

  // Steps right after the push, so the next line of a test already sees what the message caused.
  void Push(std::int64_t opCode, const std::string& state = "") {
    server.Push(opCode, state);
    Step();
  }
};

TEST_F(PokerServiceTest, AFindCompletesBeforeTheSnapshotThatFollowsTheJoin) {
  timeMachine.enabled = true;
  // The snapshot follows directly on the join, the tightest case for the order: the caller must
  // hear "complete" before the model changes.
  server.afterJoin = [this] { server.Push(OpCodes::GameState, "{}"); };
  Find();
  EXPECT_THAT(events, ElementsAre("complete", "StateChanged"));
  EXPECT_THAT(server.heard, ElementsAre(R"(rpc play_poker {"debug":{"control_bots":false,"send_analytics":false}})",
                                        "join m1 null", "2000 "));
  EXPECT_THAT(balances.loaded, ElementsAre("default"));
}

TEST_F(PokerServiceTest, AnOfferThatIsNotValidOrNotReadableIsReported) {
  server.rpcAnswer = R"({"match_id": "busy", "valid": false})";
  Find();
  // The id of the offer is kept in the model although the offer was not valid.
  EXPECT_EQ(model.TargetMatchId, "busy");
  server.rpcAnswer = "<html>";
  Find();
  EXPECT_THAT(events, ElementsAre("JoinRejected", StartsWith("failed"), "ConnectionFailed"));
}

TEST_F(PokerServiceTest, ARefusedSeatIsToldInTheServersWordsAndLeavesTheConnectionUp) {
  const Subscription refused =
      poker.SeatRefused.Subscribe([this](const std::string& why) { events.push_back("refused: " + why); });
  server.rpcRefusal = "All the tables are in play";
  Find();
  // Neither callback of the find is run: a refusal is told through SeatRefused alone. The single
  // socket counted below shows that the second find reuses the connection.
  EXPECT_THAT(events, ElementsAre("refused: All the tables are in play"));
  server.rpcRefusal.reset();
  Find();
  EXPECT_EQ(events.back(), "complete");
  EXPECT_EQ(server.socketsOpened, 1);
}

TEST_F(PokerServiceTest, ThreeRefusedJoinsFailTheFind) {
  server.joinsFail = true;
  Find();
  // The find is still silent 19.5 s after it began and has failed by 24.5 s, so the refusals
  // before the third must not reach the caller.
  Run(19s);
  EXPECT_THAT(events, IsEmpty());
  Run(5s);
  EXPECT_THAT(events, ElementsAre("failed: Cant join a match after 3 attemps", "ConnectionFailed"));
  EXPECT_EQ(TestLog::Count("Join match m1 rejected by server"), 3);
}

TEST_F(PokerServiceTest, DisconnectingCancelsAFindThatIsWaitingToRetry) {
  server.joinsFail = true;
  Find();
  // Joins work again before the disconnect, so a retry that survived it would succeed and show up
  // as "complete" and a second join. The 30 s are longer than a find takes to give up.
  server.joinsFail = false;
  poker.Disconnect(Note("disconnected"));
  Run(30s);
  EXPECT_THAT(events, ElementsAre("disconnected"));
  EXPECT_THAT(server.heard, ElementsAre(StartsWith("rpc"), StartsWith("join")));
}

TEST_F(PokerServiceTest, FindsAMatchByItsEscapedId) {
  // Only the exact text {} is taken for no match; the space in the second answer makes it count as
  // found.
  for (const char* const answer : {"{}", "{ }"}) {
    server.rpcAnswer = answer;
    poker.FindMatchById("a-b c", Note("found"), NoteFailure());
    Run(0.5s);
  }
  EXPECT_THAT(events, ElementsAre("failed: Match not found", "found"));
  EXPECT_EQ(server.heard.at(0), R"(rpc get_match_list {"query":"+label.match_id:a\\-b\\ c"})");
}

TEST_F(PokerServiceTest, SendsEachIntentInItsWireForm) {
  SitDown();
  Watch(model.ShowPlayerCardsToVillainsRequested, "reveal");
  const auto adding = signals.Subscribe<PokerHandAddChipsSignal>([&](const auto&) { events.emplace_back("signal"); });
  poker.SendFold();
  poker.SendRaise(1500);
  poker.SendSit(false);
  poker.SendExtraTime();
  poker.SendAddChips(7, Note("added"));
  poker.SendChatMessage("hi", 3, "u1");
  poker.SendShowCards({3, {{"10", "H", 10}}}, Note("shown"));
  poker.Disconnect();
  // Sent after the disconnect, so it must fail and leave no entry in server.heard.
  poker.SendCall(Note("called"), NoteFailure());
  Run(0.5s);
  // Amounts and the seat of a chat message travel as strings, while the seat and the card values
  // of shown cards are numbers.
  EXPECT_THAT(server.heard, ElementsAre(R"(20 {"amount":"0"})", R"(40 {"amount":"1500"})", R"(70 {"value":false})",
                                        R"(80 {"amount":"0"})", R"(200 {"amount":"7"})",
                                        R"(60 {"message":"hi","seat":"3","userId":"u1"})",
                                        R"(90 {"seat":3,"cards":[{"rank":"10","suit":"H","value":10}]})", "600 "));
  // Adding chips and showing cards each raise their signal before their completion is run.
  EXPECT_THAT(events, ElementsAre("signal", "added", "reveal", "shown", StartsWith("failed")));
}

TEST_F(PokerServiceTest, LogsOnceEachStepOfTheHandThatThePlayerTakesPartIn) {
  SitDown();
  const auto snapshot = [](std::string_view id, std::string_view more) {
    return fmt::format(R"({{"id": "{}", "hand_id": "h1", "seat": 3, "dealt_into_round": true, {}}})", id, more);
  };
  // Seat 5 is to act, so this tells of the deal but not of a turn.
  Push(OpCodes::GameState, snapshot("s1", R"("active_seat": 5)"));
  Push(OpCodes::GameState, snapshot("s2", R"("active_seat": 3, "table_street": "flop")"));
  poker.SendCheck();
  Push(OpCodes::GameState, snapshot("s2", R"("active_seat": 3, "table_street": "flop")"));  // a re-join
  // A new id, but only the players changed, so the turn is not announced again. Likewise s5 below
  // is a new step of a hand whose end was already told.
  Push(OpCodes::GameState, snapshot("s3", R"("active_seat": 3, "update_only_players": true)"));
  Push(OpCodes::GameState, snapshot("s4", R"("hand_has_ended": true, "stack": 4200)"));
  Push(OpCodes::GameState, snapshot("s5", R"("hand_has_ended": true, "stack": 4200)"));

  std::vector<std::string> told;
  for (const auto& line : TestLog::Lines()) {
    if (line.Text.find("h1") != std::string::npos) told.push_back(line.Text);
  }
  EXPECT_THAT(told, ElementsAre("Hand h1 dealt to seat 3", "Your turn in hand h1 on the flop", "You check in hand h1",
                                "Hand h1 ended, your stack is 4200"));
}

TEST_F(PokerServiceTest, TellsOfATurnWhoseTimeRanOutAndOfWhatTheTableDidForThePlayer) {
  const std::string ownTurn =
      R"("id": "s1", "hand_id": "h1", "seat": 3, "active_seat": 3, "available_actions": [20, 30])";
  const auto next = [](std::string_view more) {
    return fmt::format(R"({{"id": "s2", "hand_id": "h1", "seat": 3, "active_seat": 5, {}}})", more);
  };
  // Both actions are a check here. The fold case below sets them apart, 30 for the table and 20
  // for the player, and expects the fold: the move told is the player's own.
  const std::string checked = R"("last_game_action": {"op_code": 30}, "last_player_action": {"op_code": 30})";
  const struct {
    const char* what;
    std::string after;
    bool sends;
    std::vector<std::int64_t> told;
  } cases[] = {
      {"a check in the player's place", next(checked), false, {OpCodes::Check}},
      {"a fold in the player's place",
       next(R"("last_game_action": {"op_code": 30}, "last_player_action": {"op_code": 20})"),
       false,
       {OpCodes::Fold}},
      {"the player's own check", next(checked), true, {}},
      {"a rival's leaving, which ends the hand with no move", next(R"("hand_has_ended": true)"), false, {}},
      {"the same step again, on a re-join", "{" + ownTurn + "}", false, {}},
      {"a change of seats only", next(checked + R"(, "update_only_players": true)"), false, {}},
  };
  SitDown();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<std::int64_t> told;
    // Declared after the list it writes to, so the subscription is gone before the list is.
    const auto telling = model.TurnTimedOut.Subscribe([&](std::int64_t move) { told.push_back(move); });
    const int logged = TestLog::Count("Your time ran out in hand h1");
    Push(OpCodes::GameState, "{" + ownTurn + "}");
    if (c.sends) poker.SendCheck();
    Push(OpCodes::GameState, c.after);
    EXPECT_EQ(told, c.told);
    EXPECT_EQ(TestLog::Count("Your time ran out in hand h1") - logged, std::ssize(c.told));
    // Moves on to another hand, so that the next case's s1 counts as a new step. After the re-join
    // case s1 is still the latest snapshot and would pass for a repeat.
    Push(OpCodes::GameState, R"({"id": "s0", "hand_id": "h0"})");
  }
  EXPECT_EQ(TestLog::Count("Your time ran out in hand h1: the table checked for you"), 1);
  EXPECT_EQ(TestLog::Count("Your time ran out in hand h1: the table folded for you"), 1);
}

TEST_F(PokerServiceTest, AnIntentThatNeverLeftFailsOnce) {
  SitDown();
  network.SetOnline(false);
  Step();
  poker.SendAddChips(500, Note("complete"), NoteFailure());
  poker.SendFold(Note("complete"), NoteFailure());
  Run(141s);
  // Two intents, two failures and no "complete": each caller hears once, and the lost connection
  // is announced once.
  EXPECT_THAT(events, ElementsAre("failed: Can't connect to Nakama server", "ConnectionFailed",
                                  "failed: The message could not be sent"));
}

TEST_F(PokerServiceTest, RejoinsAheadOfTheIntentsThatWaited) {
  SitDown();
  // Gives the service a last snapshot id, which the re-join sends along. A first join sends null
  // instead.
  Push(OpCodes::GameState, R"({"id": "b7"})");
  Watch(poker.ReconnectionStarted, "ReconnectionStarted");
  Watch(poker.ReconnectionSucceed, "ReconnectionSucceed");
  network.DropSockets();
  Step();
  // Sent while the socket is down, so it has to wait; the server must hear the join first.
  poker.SendCheck();
  Run(0.5s);
  Push(OpCodes::HeartBeat);
  Push(OpCodes::HeartBeat);
  EXPECT_THAT(server.heard, ElementsAre(R"(join m1 {"last_broadcast_id":"b7"})", StartsWith("30")));

  // A refused re-join ends in ConnectionFailed within half a second, without the retries that a
  // find makes.
  server.joinsFail = true;
  network.DropSockets();
  Run(0.5s);
  EXPECT_THAT(events, ElementsAre("StateChanged", "ReconnectionStarted", "ReconnectionSucceed", "ReconnectionStarted",
                                  "ConnectionFailed"));
}

TEST_F(PokerServiceTest, ASilentMatchIsReconnectedUnlessItIsOverForThePlayer) {
  featureConfig.Update({{"poker.heartbeat.enabled", true}});
  SitDown();
  // Beats 2 s apart keep the socket for 6 s in all, but 3.5 s of silence opens a second one.
  for (int beat = 0; beat < 3; ++beat) {
    Run(2s);
    Push(OpCodes::HeartBeat);
  }
  EXPECT_EQ(server.socketsOpened, 1);
  Run(3.5s);
  EXPECT_EQ(server.socketsOpened, 2);

  for (const auto end : {OpCodes::MatchFinished, OpCodes::KickedOut}) {
    poker.JoinMatch("m1");
    Run(0.5s);
    Push(end, "{}");
    // A beat that arrives after the end must not start the watch again, or the 10 s of silence
    // would open a third socket.
    Push(OpCodes::HeartBeat);
    Run(10s);
    EXPECT_EQ(server.socketsOpened, 2);
  }
}

TEST_F(PokerServiceTest, DropsWhatIsEmptyMalformedOrInTheWayOfAReplay) {
  SitDown();
  Watch(model.ChatMessageReceived, "chat");
  for (const int opCode : {3, 5, 10, 60, 90, 2100, 20}) Push(opCode);
  nakama.FakeReceivedMatchState({"m1", OpCodes::GameState, "MyNotValidJSON{}{{{{23321////"});
  timeMachine.replaying = true;
  // During a replay the chat message still gets through, but the live snapshot (10) does not: no
  // StateChanged is noted.
  for (const int opCode : {10, 500, 60, 2100}) Push(opCode, "{}");
  EXPECT_THAT(events, ElementsAre("chat"));
  EXPECT_EQ(timeMachine.recorded, 1);
  EXPECT_EQ(TestLog::Count("OpCodeParsingError. OpCode:10 json:MyNotValidJSON"), 1);
}

TEST_F(PokerServiceTest, FollowsATournamentUntilTheServerEndsTheMatch) {
  SitDown();
  model.IsTournament = true;
  // The first two snapshots bring one TournamentStarted between them, as the model is marked as a
  // tournament; 4, 5 and 2 then bring a start, the end and the termination. The last snapshot
  // comes after the disconnect and changes nothing.
  for (const int opCode : {10, 10, 4, 5, 2, 10}) Push(opCode, "{}");
  EXPECT_THAT(events, ElementsAre("StateChanged", "TournamentStarted", "StateChanged", "TournamentStarted",
                                  "TournamentEnded", "MatchTerminated"));
  EXPECT_EQ(nakama.Status(), ConnectionStatus::Disconnected);
}

}  // namespace
}  // namespace vorlix
