// The chat switch and the muted list as the preferences keep them, and when a message may leave.
#include "modules/chat/internal/ChatService.h"
#include "ostrel/feature_config/FeatureConfigModel.h"
#include "tests/harness/TestLog.h"
#include "tests/harness/TestPlatform.h"

namespace vorlix {
namespace {

// OfferChat uses this same key in the feature config, so one name covers both the player's switch
// and the backend's offer.
constexpr char SwitchKey[] = "chat.isEnabled";
constexpr char MutedKey[] = "chat.mutedUsers";

struct SentMessage {
  std::string message;
  int seat;
  std::string userId;
};

/// Keeps what the chat hands over, and completes or fails it as the test says.
class ChatChannel : public IPokerService {
public:
  // Holds one entry for each call that reached the channel, recorded before the outcome is
  // decided, so a failed send is counted too.
  std::vector<SentMessage> sent;
  // While this is set, a send fails with its text and the completion is not called.
  std::optional<std::string> failure;

  void SendChatMessage(const std::string& message, int seat, const std::string& userId, Action complete,
                       Failure failed) override {
    sent.push_back({message, seat, userId});
    if (failure) {
      failed(*failure);
    } else if (complete) {
      complete();
    }
  }

  // These overrides only make the class instantiable; they call neither callback, so a test that
  // waited for one would get no answer.
  void FindMatchById(const std::string&, Action, Failure) override {}
  void JoinMatch(const std::string&, Action, Failure) override {}
  void FindMatch(const std::optional<PokerMatchOptionDTO>&, Action, Failure) override {}
  void FindTournament(const std::optional<PokerMatchOptionDTO>&, Action, Failure) override {}
  void SendCall(Action, Failure) override {}
  void SendFold(Action, Failure) override {}
  void SendCheck(Action, Failure) override {}
  void SendRaise(std::int64_t, Action, Failure) override {}
  void SendSit(bool, Action, Failure) override {}
  void SendAddChips(std::int64_t, Action, Failure) override {}
  void SendExtraTime(Action, Failure) override {}
  void SendShowCards(const PlayerShownCardsDTO&, Action, Failure) override {}
  void Disconnect(Action, Failure) override {}
};

// Sets up the values a sent message must carry, user id "me" and seat 4. The config starts without
// an offer, so chat is inactive until a test calls OfferChat or supplies a config of its own.
class ChatServiceTest : public PlatformTest {
protected:
  ChatServiceTest() {
    user.SetId("me");
    GameStateDTO state;
    state.seat = 4;
    pokerModel.SetState(std::make_shared<const GameStateDTO>(std::move(state)));
  }

  /// A chat service as the game makes it at a start, on the preferences so far.
  std::unique_ptr<ChatService> Start() {
    // The service is built on the fixture's preferences, so a second call acts as a restart and
    // reads what the first service stored.
    auto chat = std::make_unique<ChatService>(SwitchKey, MutedKey, channel, pokerModel, userModel, preferences);
    chat->Init(config);
    return chat;
  }

  void OfferChat(bool on) { config.Update(Json{{SwitchKey, on}}); }

  /// Sends "hi" and tells whether it was completed.
  bool Send(ChatService& chat) {
    bool completed = false;
    // Capturing the local by reference works because the channel answers before SendMessage
    // returns.
    chat.SendMessage("hi", [&] { completed = true; });
    return completed;
  }

  ChatChannel channel;
  PokerModel pokerModel;
  // Declared before userModel, which is built from it.
  User user;
  UserModel userModel{user};
  FeatureConfigModel config;
};

TEST_F(ChatServiceTest, TheSwitchIsOnAtFirstStartAndKeepsWhatThePlayerSets) {
  EXPECT_TRUE(Start()->IsEnabled());
  EXPECT_TRUE(preferences.HasKey(SwitchKey));
  EXPECT_EQ(preferences.GetInt(SwitchKey), 1);

  // This service is destroyed at the end of the statement, so only the preferences can carry the
  // choice to the next start.
  Start()->SetEnabled(false);
  // The default of -1 tells a stored 0 from a missing key.
  EXPECT_EQ(preferences.GetInt(SwitchKey, -1), 0);
  EXPECT_FALSE(Start()->IsEnabled());

  // Only 1 means on, and the start writes the switch back as 1 or 0.
  preferences.SetInt(SwitchKey, 2);
  EXPECT_FALSE(Start()->IsEnabled());
  EXPECT_EQ(preferences.GetInt(SwitchKey, -1), 0);
}

TEST_F(ChatServiceTest, TheMutedListIsStoredInOrderWithoutDuplicatesAndSurvivesARestart) {
  const auto chat = Start();
  EXPECT_TRUE(chat->MutedUsers().empty());
  chat->MuteUser("u1");
  chat->MuteUser("u2");
  EXPECT_EQ(preferences.GetString(MutedKey), "u1;u2");
  // The repeated mute returns early, so u1 keeps its place and the stored text stays as it was.
  chat->MuteUser("u1");
  EXPECT_EQ(chat->MutedUsers(), (std::vector<std::string>{"u1", "u2"}));
  EXPECT_EQ(preferences.GetString(MutedKey), "u1;u2");

  chat->UnmuteUser("u1");
  EXPECT_EQ(preferences.GetString(MutedKey), "u2");
  EXPECT_FALSE(chat->IsMuted("u1"));
  EXPECT_TRUE(chat->IsMuted("u2"));
  // A second service reads the list back, which proves the change reached the preferences and not
  // just the first service's memory.
  EXPECT_EQ(Start()->MutedUsers(), std::vector<std::string>{"u2"});

  // An id that is one of the list's own entries is removed as well as any other.
  chat->UnmuteUser(chat->MutedUsers().front());
  EXPECT_TRUE(chat->MutedUsers().empty());
  // The default would come back if the key were missing, so this shows that unmuting the last
  // player still writes the list.
  EXPECT_EQ(preferences.GetString(MutedKey, "untouched"), "");
  EXPECT_TRUE(Start()->MutedUsers().empty());
}

TEST_F(ChatServiceTest, AnEmptyIdIsNeitherMutedNorUnmutedAndNothingIsStored) {
  const auto chat = Start();
  chat->MuteUser("");
  chat->UnmuteUser("");
  EXPECT_TRUE(chat->MutedUsers().empty());
  // The constructor reads the list without writing it, and both calls return before storing, so
  // the key must not exist.
  EXPECT_FALSE(preferences.HasKey(MutedKey));

  // Empty entries in the stored text are no ids either.
  preferences.SetString(MutedKey, ";u1;;u2;");
  EXPECT_EQ(Start()->MutedUsers(), (std::vector<std::string>{"u1", "u2"}));
}

// Runs through the offer and the switch together. A missing offer behaves like a refused one, and
// the third row shows that an active feature still sends nothing while the player has chat off.
TEST_F(ChatServiceTest, AMessageLeavesOnlyWhenChatIsOfferedAndSwitchedOn) {
  const struct {
    std::optional<bool> offered;
    bool switchedOn;
    bool active;
    bool sent;
  } cases[] = {
      {std::nullopt, true, false, false},
      {false, true, false, false},
      {true, false, true, false},
      {true, true, true, true},
  };
  for (const auto& [offered, switchedOn, active, sent] : cases) {
    SCOPED_TRACE(
        fmt::format("offered {} switched on {}", offered ? (*offered ? "true" : "false") : "missing", switchedOn));
    // The channel is shared by all rows, so a message left from an earlier one would spoil the
    // count.
    channel.sent.clear();
    // A fresh config for each row keeps an earlier offer out of the row where it is missing.
    FeatureConfigModel offers;
    if (offered) offers.Update(Json{{SwitchKey, *offered}});
    const auto chat = Start();
    // Start has already called Init with the fixture's config, which offers nothing here; the
    // row's offer arrives with this second call.
    chat->Init(offers);
    // Set in each row because the preferences outlive it: the third row stores 0, which the fourth
    // would otherwise start with.
    chat->SetEnabled(switchedOn);
    EXPECT_EQ(chat->IsActive(), active);
    EXPECT_EQ(chat->IsUsable(), sent);
    EXPECT_EQ(Send(*chat), sent);
    // An assertion rather than an expectation, since the checks below read the first entry and
    // need it to exist.
    ASSERT_EQ(channel.sent.size(), sent ? 1u : 0u);
    if (sent) {
      EXPECT_EQ(channel.sent[0].message, "hi");
      EXPECT_EQ(channel.sent[0].seat, 4);
      EXPECT_EQ(channel.sent[0].userId, "me");
    }
  }
}

TEST_F(ChatServiceTest, AFailedSendIsReportedAndNeverCompleted) {
  OfferChat(true);
  const auto chat = Start();
  channel.failure = "socket closed";
  EXPECT_FALSE(Send(*chat));
  // The message did reach the channel, so the missing completion comes from the failure and not
  // from an early return.
  EXPECT_EQ(channel.sent.size(), 1u);
  EXPECT_TRUE(TestLog::Contains("Chat send message failed. Check response - socket closed"));
}

TEST_F(ChatServiceTest, NothingIsSentBeforeTheFirstSnapshot) {
  OfferChat(true);
  // This model is never given a state. With the offer made and the switch on, that alone must hold
  // the message back.
  PokerModel noTable;
  ChatService chat(SwitchKey, MutedKey, channel, noTable, userModel, preferences);
  chat.Init(config);
  EXPECT_FALSE(Send(chat));
  EXPECT_TRUE(channel.sent.empty());
}

}  // namespace
}  // namespace vorlix
