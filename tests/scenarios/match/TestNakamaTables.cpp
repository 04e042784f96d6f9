// Bots, chat and the choice of a table.
#include "tests/scenarios/match/MatchScenario.h"

namespace vorlix {
namespace {

using TestNakamaBots = MatchScenario;
using TestNakamaChat = MatchScenario;
using TestNakamaMatchmaking = MatchScenario;

TEST_F(TestNakamaBots, When3Player_2PlayersPlaying) {
  const GameStatePtr state = Seat(1, /*bots=*/2)[0]->State();
  EXPECT_TRUE(state->playing);
  EXPECT_EQ(state->total_bots, 2);
}

TEST_F(TestNakamaChat, When3Player_IfOneSendsChatMessage_All3ReceiveIt) {
  const std::string testChatMessage = "This is a test message!";
  const auto players = Seat(3);
  std::map<Player*, std::string> received;
  // Declared after `received`, so the subscriptions end before the map that their handlers write
  // to.
  Subscriptions listeners;
  for (Player* const player : players) {
    listeners += player->Model().ChatMessageReceived.Subscribe(
        [&received, player](const ChatMessage& line) { received[player] = line.message; });
  }
  Do(session.ChatAndWaitForMessage(testChatMessage, *players[0]));
  // The sender is checked too. A player who heard nothing has an empty entry here, which fails the
  // comparison.
  for (Player* const player : players) EXPECT_EQ(received[player], testChatMessage);
}

TEST_F(TestNakamaMatchmaking, WhenPlayerChoosesRoomNL600_BigBlindIs600) {
  // The big blind is read as the top bet that stands once the player is seated, so the check
  // relies on nobody having raised by then.
  EXPECT_EQ(Seat(1, /*bots=*/2, "5d136584dbf5251148a7615b")[0]->State()->top_bet, 600);
}

}  // namespace
}  // namespace vorlix
