// The poker table: entering a ring game, and playing hands on it by clicks against the sandbox's bots.
#include <set>

#include "modules/cards/view/CardViews.h"
#include "modules/poker/IPokerService.h"
#include "modules/poker/PokerModel.h"
#include "modules/poker_room/view/HandViews.h"
#include "modules/poker_room/view/SkinViews.h"
#include "modules/user_profile/IUserProfileService.h"
#include "ostrel/audio_manager/IAudioManagerService.h"
#include "ostrel/balance/IBalanceModel.h"
#include "ostrel/device/INativeInterface.h"
#include "ostrel/progressions/ProgressionsModel.h"
#include "ostrel/utils/FormattingTools.h"
#include "platform/crypto/Crypto.h"
#include "platform/storage/Preferences.h"
#include "platform/vendors/billing/LocalBilling.h"
#include "tests/harness/TestLog.h"
#include "tests/journeys/TableTest.h"

namespace vorlix {
namespace {

class TableJourney : public TableTest {
protected:
  const sandbox::SeatTruth& OwnTruth(const sandbox::TableTruth& truth) {
    const auto own = std::ranges::find(truth.Seats, UserId(), &sandbox::SeatTruth::UserId);
    EXPECT_NE(own, truth.Seats.end());
    return *own;
  }

  std::ptrdiff_t TimesHeard(std::string_view sound) const { return std::ranges::count(audio.played, sound); }

  /// Opens the raise panel at the player's first turn, for its picture, slides it and closes it again.
  void LookAtTheRaisePanel() {
    WaitUntil(
        "the player's turn", [&] { return CanClick("RaiseButton") || CanClick("AllInButton"); }, 120s);
    Run(0.5s);
    // The buttons come up with a chord of as many notes as there are actions.
    const std::size_t actions = Service<PokerModel>().State()->available_actions.size();
    EXPECT_GE(TimesHeard(fmt::format("menu_buttons_{}", std::min<std::size_t>(actions, 3))), 1);
    Snapshot("table-my-turn");
    if (!CanClick("RaiseButton")) return;
    EXPECT_EQ(TimesHeard("raise_step"), 0);
    Click("RaiseButton");
    Run(0.5s);
    Drag(Get<QQuickItem>("RaiseSlider"), {{0.05, 0.5}, {0.9, 0.5}, {0.4, 0.5}});
    EXPECT_GE(TimesHeard("raise_step"), 1);
    Snapshot("table-raise");
    Click("CloseRaiseButton");
  }

  /// Checks or calls whenever it is the player's turn, until `done`.
  void PlayUntil(const std::string& what, const std::function<bool()>& done) {
    WaitUntil(
        what,
        [&] {
          if (CanClick("CheckButton")) {
            Click("CheckButton");
          } else if (CanClick("CallButton")) {
            Click("CallButton");
          } else if (CanClick("AllInButton")) {
            Click("AllInButton");
          }
          return done();
        },
        180s);
  }

  /// The other seated player with that backend id, in the table state of the game being played.
  const PlayerDTO* SeatedPlayer(const std::string& userId) {
    const GameStatePtr state = Service<PokerModel>().State();
    if (!state) return nullptr;
    const auto player = std::ranges::find(state->players, userId, &PlayerDTO::dorrix_id);
    return player == state->players.end() ? nullptr : &*player;
  }

  /// Checks or calls in the game of `waiting` whenever it can, until the game of `acting` may fold, and folds there.
  /// Null is the driver's own game.
  void FoldWhenTheTurnComes(OtherGame* acting, OtherGame* waiting) {
    WaitUntil(
        "a turn to fold",
        [&] {
          PlayAt(waiting);
          if (CanClick("CheckButton")) {
            Click("CheckButton");
          } else if (CanClick("CallButton")) {
            Click("CallButton");
          }
          PlayAt(acting);
          return CanClick("FoldButton");
        },
        240s);
    Click("FoldButton");
  }

  /// Every seat's stack, the pot and the board on screen, against the server's.
  void ExpectTheScreenToShow(const sandbox::TableTruth& truth) {
    PokerTableView& table = Table();
    for (const sandbox::SeatTruth& seat : truth.Seats) {
      PokerSeatView* const view = table.SeatView(seat.Number);
      ASSERT_NE(view, nullptr) << "seat " << seat.Number;
      EXPECT_EQ(view->balanceText->toStdString(),
                FormattingTools::FormatCoins(seat.Stack, CoinFormat::B_M_K_C, DecimalAmount::Double))
          << "seat " << seat.Number;
    }
    EXPECT_EQ(table.potView->totalText->toStdString(),
              FormattingTools::FormatCoins(truth.Pot, CoinFormat::B_M_K_C, DecimalAmount::Single));
    static const std::map<std::string_view, std::string> suitPictures{
        {"C", "club"}, {"D", "diamond"}, {"H", "heart"}, {"S", "spade"}};
    ASSERT_EQ(table.communityHand->cardsOnTable, std::ssize(truth.Board));
    const QList<CardView*>& cards = table.communityHand->cards;
    ASSERT_GE(cards.size(), std::ssize(truth.Board));
    for (qsizetype i = 0; i < cards.size(); ++i) {
      const CardView& card = *cards[i];
      if (i >= std::ssize(truth.Board)) {
        EXPECT_FALSE(*card.playing) << "card " << i;
        continue;
      }
      const sandbox::holdem::Card& dealt = truth.Board[static_cast<std::size_t>(i)];
      EXPECT_TRUE(*card.playing) << "card " << i;
      EXPECT_EQ(card.rankLabel->toStdString(), dealt.RankName()) << "card " << i;
      EXPECT_EQ(card.suitPicture->toStdString(), suitPictures.at(dealt.SuitName())) << "card " << i;
    }
  }

  /// Plays until the hand now dealt is over and its payout has played.
  void PlayHandByClicks() {
    const int hand = Truth().HandsDealt;
    PlayUntil("the hand to end", [&] {
      const sandbox::TableTruth truth = Truth();
      return truth.HandsDealt == hand && truth.HandHasEnded && Service<PokerModel>().HandHasEnded() &&
             !Table().IsUpdating();
    });
  }
};

TEST_F(TableJourney, ARingHandPlayedByClicksEndsWithTheServersStacksAndBoardOnScreen) {
  EnterTable();
  Run(1s);
  Snapshot("table-joined");
  WaitUntil(
      "the first hand", [&] { return Truth().HandsDealt > 0 && Service<PokerModel>().HasCardsInHand(); }, 120s);
  Run(2s);
  Snapshot("table-hand");
  LookAtTheRaisePanel();
  for (int hands = 0; hands < 2; ++hands) {
    PlayHandByClicks();
    const sandbox::TableTruth truth = Truth();
    PokerTableView& table = Table();
    EXPECT_EQ(table.communityHand->cardsOnTable, std::ssize(truth.Board));
    EXPECT_EQ(table.ownSeat->balanceText->toStdString(),
              FormattingTools::FormatCoins(OwnTruth(truth).Stack, CoinFormat::B_M_K_C, DecimalAmount::Double));
    if (hands == 0) Snapshot("table-showdown");
    // The next hand starts by itself.
    WaitUntil(
        "the next deal", [&] { return Truth().HandsDealt > truth.HandsDealt; }, 60s);
  }
}

/// The bots move and the streets follow at once, so that a run of hands stays short; the ends of hands keep their
/// pauses, for the payout to play out.
class QuickTableJourney : public TableJourney {
protected:
  QuickTableJourney() {
    sandboxOptions.Tuning = Settings(Json{{"match", {{"pauses", {{"botMove", 0.1}, {"newCards", 0.5}}}}}});
    StartSandbox();
  }

  void AnswerTheTable();
};

/// Whether the player holds cards in a hand that is still being played.
bool DealtIn(const sandbox::TableTruth& truth, const std::string& userId) {
  const auto own = std::ranges::find(truth.Seats, userId, &sandbox::SeatTruth::UserId);
  return own != truth.Seats.end() && !own->Hole.empty() && !truth.HandHasEnded;
}

/// Answers what the table asks between hands as a player who buys in again whenever the stack is gone: takes a
/// level's rewards, says yes to adding chips, and no to topping up by itself, which would change the stack at the end
/// of a hand, under the comparison.
void QuickTableJourney::AnswerTheTable() {
  if (CanClick("AWESOME!")) {
    Click("AWESOME!");
  } else if (Shows("Add chips") && CanClick("YES")) {
    Click("YES");
  } else if (Shows("Automatic top-up") && CanClick("NO")) {
    Click("NO");
  }
}

TEST_F(QuickTableJourney, ARunOfHandsPlayedByClicksShowsTheServersStacksPotAndBoardAfterEach) {
  EnterTable();
  WaitUntil(
      "the first hand", [&] { return Truth().HandsDealt > 0 && Service<PokerModel>().HasCardsInHand(); }, 120s);
  for (int hands = 0; hands < 8; ++hands) {
    SCOPED_TRACE(fmt::format("hand {}", hands + 1));
    PlayHandByClicks();
    const sandbox::TableTruth truth = Truth();
    ExpectTheScreenToShow(truth);
    // A player who has lost every chip sits out until they buy in again; the hands dealt meanwhile are not theirs.
    WaitUntil(
        "the next hand dealt to the player",
        [&] {
          AnswerTheTable();
          const sandbox::TableTruth next = Truth();
          return next.HandsDealt > truth.HandsDealt && DealtIn(next, UserId());
        },
        120s);
  }
}

TEST_F(TableJourney, NineSeatsFitFromFourByThreeToTwentyByNine) {
  EnterTable();
  WaitUntil(
      "a full table", [&] { return Truth().HandsDealt > 0; }, 120s);
  WaitUntil(
      "the player's turn", [&] { return CanClick("FoldButton"); }, 120s);
  const struct {
    int width, height;
    const char* name;
  } shapes[] = {{1024, 768, "table-4x3"}, {1600, 720, "table-20x9"}, {1280, 720, "table-16x9"}};
  for (const auto& shape : shapes) {
    Resize(shape.width, shape.height);
    Run(0.3s);
    Snapshot(shape.name);
    // Every seat's plate lies within the window, and no two seats cover each other.
    const QRectF window(QPointF(), Table().size());
    std::vector<QRectF> plates;
    for (PokerSeatView* seat : Table().seats) {
      if (!seat->IsVisible()) continue;
      const QRectF box = seat->mapRectToItem(&Table(), QRectF(0, 0, seat->width(), seat->height()));
      EXPECT_TRUE(window.contains(box)) << shape.name;
      for (const QRectF& other : plates) EXPECT_FALSE(box.adjusted(8, 8, -8, -8).intersects(other)) << shape.name;
      plates.push_back(box);
    }
  }
}

// Wherever the dealer sits, its button lies clear of every seat's name, stack, bet and cards, shown or not yet, and of
// the player's own cards, at each shape of window.
TEST_F(TableJourney, TheDealerButtonCoversNoNameStackBetOrCardAtAnySeat) {
  EnterTable();
  WaitUntil(
      "a full table", [&] { return Truth().HandsDealt > 0; }, 120s);
  PokerTableView& table = Table();
  const auto& button = Get<QQuickItem>("DealerButton");
  const auto onScreen = [](const QQuickItem& item) { return item.mapRectToScene({0, 0, item.width(), item.height()}); };
  std::vector<std::pair<std::string, const QQuickItem*>> kept;
  for (int index = 0; index < std::ssize(table.seats); ++index) {
    PokerSeatView* const seat = table.seats[static_cast<std::size_t>(index)];
    const std::string name = seat->objectName().toStdString();
    kept.emplace_back(name + " name and stack", seat->findChild<QQuickItem*>("SeatPlate"));
    kept.emplace_back(name + " bet", seat->betView);
    kept.emplace_back(name + " card", seat->faceUpCard1);
    kept.emplace_back(name + " card", seat->faceUpCard2);
    // A repeater's cards are the seat's items, not its objects' children.
    std::vector<const QQuickItem*> backs;
    for (const QQuickItem* const item : seat->childItems()) {
      if (item->objectName() == "SeatCardBack") backs.push_back(item);
    }
    ASSERT_EQ(backs.size(), 2u) << name;
    for (const QQuickItem* const back : backs) kept.emplace_back(name + " card back", back);
  }
  kept.emplace_back("own hand", table.ownHand);
  kept.emplace_back("own name and stack", table.ownSeat->findChild<QQuickItem*>("SeatPlate"));
  kept.emplace_back("own bet", table.ownSeat->betView);

  for (const auto& [width, height] : {std::pair{1280, 720}, {1024, 768}, {1600, 720}, {640, 360}}) {
    Resize(width, height);
    // While the player thinks, no snapshot moves the button back to the real dealer's seat.
    WaitUntil(
        "the player's turn", [&] { return CanClick("FoldButton"); }, 120s);
    for (int position = 0; position < 9; ++position) {
      for (int tries = 0; tries < 5; ++tries) {
        table.dealerAnimator->SetInteger("Position", position);
        Run(0.75s);
        if (table.dealerAnimator->GetInteger("Position") == position) break;
      }
      ASSERT_EQ(table.dealerAnimator->GetInteger("Position"), position);
      if (position == 1 && width == 1280) Snapshot("table-dealer-at-the-left");
      for (const auto& [what, item] : kept) {
        ASSERT_NE(item, nullptr) << what;
        EXPECT_FALSE(onScreen(button).intersects(onScreen(*item)))
            << "the button of dealer position " << position << " covers " << what << " at " << width << "x" << height;
      }
    }
    Click(CanClick("CheckButton") ? "CheckButton" : "CallButton");
  }
}

TEST_F(TableJourney, SittingOutAndBackInThenLeavingSettlesTheChips) {
  const std::int64_t before = BackendBalance("chip");
  EnterTable();
  WaitUntil(
      "the first hand", [&] { return Truth().HandsDealt > 0; }, 120s);
  const std::int64_t buyIn = OwnTruth(Truth()).Stack + OwnTruth(Truth()).StreetBet;

  Click("TableMenuButton");
  Run(0.3s);
  Snapshot("table-menu");
  // The table's own settings: the sound slider ticks at the volume it sets.
  Click("SettingsButton");
  const std::ptrdiff_t ticks = TimesHeard("ui_toggle");
  Drag(Get<QQuickItem>("VolumeSlider"), {{0.95, 0.5}, {0.7, 0.5}, {0.4, 0.5}});
  EXPECT_GT(TimesHeard("ui_toggle"), ticks);
  EXPECT_NEAR(Service<IAudioManagerService>().GetVolumeNormalized(), 0.4, 0.1);
  Run(0.3s);
  Snapshot("table-settings");
  PressBack();
  Click("TableMenuButton");
  Click("TableHelpButton");
  WaitFor("HelpPopup");
  Run(0.5s);
  Snapshot("table-help");
  PressBack();
  WaitUntilGone("HelpPopup");
  // The menu closed under the help.
  EXPECT_FALSE(Shows("SitOutButton"));
  Click("TableMenuButton");
  Click("SitOutButton");
  WaitFor("SitBackInButton", 120s);
  Run(0.5s);
  Snapshot("table-sat-out");
  Click("SitBackInButton");
  WaitUntil(
      "the player to sit in", [&] { return Service<PokerModel>().IsSitting(); }, 60s);

  // Out again, so that no hand of the player's is in play when it leaves.
  Click("TableMenuButton");
  Click("SitOutButton");
  WaitUntil(
      "the player's hand to be over", [&] { return !OwnTruth(Truth()).Playing || Truth().HandHasEnded; }, 120s);
  const std::int64_t stack = OwnTruth(Truth()).Stack;
  Click("TableMenuButton");
  Click("LobbyButton");
  Click("YES");
  WaitForState(KSTState::DASHBOARD);
  WaitUntil(
      "the stack to come back", [&] { return BackendBalance("chip") == before - buyIn + stack; }, 60s);
  WaitForShownBalance("chip");
}

TEST_F(TableJourney, APlayerWhoGoesBrokeIsOfferedChipsAndPlaysOn) {
  EnterTable();
  WaitUntil(
      "the first hand", [&] { return Truth().HandsDealt > 0; }, 120s);
  Click("TableMenuButton");
  Click("SitOutButton");
  WaitUntil(
      "the player's hand to be over", [&] { return !OwnTruth(Truth()).Playing || Truth().HandHasEnded; }, 120s);
  sandbox->TablesBackDoor().SetStack(Truth().MatchId, OwnTruth(Truth()).Number, 0);

  WaitFor("Add 20K chips to your stack?", 120s);
  Run(0.5s);
  Snapshot("table-add-chips");
  Click("YES");
  WaitFor("Automatic top-up");
  Click("YES");
  WaitUntil(
      "the chips to reach the table",
      [&] { return OwnTruth(Truth()).Stack + OwnTruth(Truth()).PendingChips == 20'000; }, 60s);
  WaitUntil(
      "the player to be dealt in again", [&] { return Service<PokerModel>().IsPlaying(); }, 120s);
}

TEST_F(TableJourney, ASatOutPlayerReadsWhoWonAndWithNoChipsIsOfferedToAddThem) {
  EnterTable(5);
  PokerModel& model = Service<PokerModel>();
  WaitUntil(
      "the first hand", [&] { return Truth().HandsDealt > 0; }, 120s);
  Click("TableMenuButton");
  Click("SitOutButton");
  WaitFor("SIT BACK IN", 120s);
  // A hand that the others play out: its result comes up in place of SIT BACK IN, and SIT BACK IN comes back after.
  WaitUntil(
      "the result of a hand played while sat out",
      [&] { return !model.IsSitting() && Shows("ResultHeadline") && TextOf("ResultHeadline").starts_with("WINNER: "); },
      120s);
  EXPECT_FALSE(Shows("SitBackInButton"));
  Run(0.3s);
  Snapshot("table-result-while-sat-out");
  WaitFor("SitBackInButton");
  EXPECT_EQ(TextOf("SitBackInButton"), "SIT BACK IN");

  // With no chips the way back in is to add some, and the button says so.
  sandbox->TablesBackDoor().SetStack(Truth().MatchId, OwnTruth(Truth()).Number, 0);
  WaitFor("Add 20K chips to your stack?", 120s);
  Click("NO");
  WaitUntilGone("Add 20K chips to your stack?");
  WaitUntil("the offer to add chips on the table", [&] { return TextOf("SitBackInButton") == "ADD CHIPS"; });
  Run(0.3s);
  Snapshot("table-add-chips-at-an-empty-stack");
  Click("SitBackInButton");
  WaitFor("Add 20K chips to your stack?");
  Click("NO");
}

TEST_F(TableJourney, APlayerBrokeAtTheTableAndInTheBankBuysTheOfferAndItsChipsReachTheTable) {
  EnterTable();
  WaitUntil(
      "the first hand", [&] { return Truth().HandsDealt > 0; }, 120s);
  Click("TableMenuButton");
  Click("SitOutButton");
  WaitUntil(
      "the player's hand to be over", [&] { return !OwnTruth(Truth()).Playing || Truth().HandHasEnded; }, 120s);
  // Nothing left in the bank to top up with, so the table offers the comeback pack instead.
  sandbox->BackDoor().SetBalance(UserId(), "chip", 0);
  IBalanceModel& balances = Service<IBalanceModel>();
  balances.AdjustBalance(-balances.GetBalance());
  sandbox->TablesBackDoor().SetStack(Truth().MatchId, OwnTruth(Truth()).Number, 0);

  // The caption and the crossed-out price are attributes of the offer's product in the catalogue.
  WaitFor("Get back in the game with 2,500,000 chips!", 120s);
  EXPECT_TRUE(Shows("$4.99"));
  EXPECT_TRUE(Shows("$1.99"));
  Run(0.5s);
  Snapshot("table-busto-offer");
  Click("BustoBuyButton");
  WaitFor("PaymentPay");
  Click("PaymentPay");
  WaitFor("Your chips are in your account!");
  Click("OK");
  WaitUntil(
      "the chips to reach the table", [&] { return OwnTruth(Truth()).Stack + OwnTruth(Truth()).PendingChips > 0; },
      60s);
  const std::int64_t onTable = OwnTruth(Truth()).Stack + OwnTruth(Truth()).PendingChips;
  WaitUntil(
      "the rest of the pack to stay in the bank", [&] { return BackendBalance("chip") == 2'500'000 - onTable; }, 60s);
  EXPECT_TRUE(Service<LocalBilling>().PendingPayments().empty());
}

TEST_F(TableJourney, AHandThatEarnsALevelShowsTheLevelUpAtTheTable) {
  // On a sandbox that players share, where the game's prizes, gold and experience have to stay within its tables.
  sandboxOptions.TestersPrivileges = false;
  StartSandbox();
  // Every hand dealt in is worth the hundred points that a new player needs for level 2; the rules are read at start.
  Json rules = Json::parse(R"({"multiplier": 0, "bonus_dealt_in": 100, "bonus_win": 0, "max_xp_match": 100,
                               "bonus_won_pot": [], "virtualFeesXp": []})");
  sandbox->BackDoor().SetFeatureConfig("poker.xp", rules);
  Quit();
  ReachDashboard();
  const std::int64_t gold = BackendBalance("gold");
  EnterTable();
  WaitUntil(
      "a hand dealt to the player", [&] { return Service<PokerModel>().HasCardsInHand(); }, 120s);
  PlayHandByClicks();

  WaitFor("Level up!", 60s);
  EXPECT_EQ(AppState(), KSTState::ROOM);
  Run(1s);
  Snapshot("table-level-up");
  const Progression* const progression =
      Service<IProgressionsModel>().GetProgression(Service<ProgressionsConfig>().DefaultId);
  ASSERT_NE(progression, nullptr);
  EXPECT_EQ(progression->Level, 2);
  Click("ContinueButton");
  WaitUntilGone("Level up!");
  WaitUntil(
      "the level's reward", [&] { return BackendBalance("gold") > gold; }, 30s);
}

TEST_F(TableJourney, ChatShowsTheOwnBubble) {
  EnterTable();
  WaitUntil(
      "the first hand", [&] { return Truth().HandsDealt > 0; }, 120s);
  Click("TableChatButton");
  Run(0.3s);
  Snapshot("table-chat");
  Click("Good luck!");
  WaitFor("OwnChatBubble");
  EXPECT_EQ(TextOf("OwnChatBubble"), "Good luck!");
  Snapshot("table-chat-bubble");

  // The back key first closes what is open, and then asks before leaving.
  Click("TableChatButton");
  WaitFor("ChatField");
  PressBack();
  WaitUntilGone("ChatField");
  PressBack();
  Click("NO");
  WaitUntilGone("Leave the table?");
  EXPECT_EQ(AppState(), KSTState::ROOM);
}

TEST_F(TableJourney, ASecondChatBubbleStaysOpenForItsOwnTime) {
  EnterTable();
  // A second message is open for its own time, whatever was left of the first one's; a time is cut to whole seconds.
  PokerSeatView& own = *Table().ownSeat;
  const auto open = [&] { return own.chatBubble->GetBool("Open"); };
  own.ShowMessageBubble("first", 4);
  Run(3s);
  own.ShowMessageBubble("second", 2.9f);
  Run(1.5s);
  EXPECT_TRUE(open());
  EXPECT_EQ(own.bubbleText->toStdString(), "second");
  Run(0.6s);
  EXPECT_FALSE(open());
}

TEST_F(TableJourney, ASitNGoFillsPlaysToItsEndAndShowsThePlace) {
  // The bots call whatever comes, so that all-ins decide the tournament quickly.
  using sandbox::holdem::Move;
  sandbox->TablesBackDoor().SteerBots([](int, const sandbox::holdem::SeatView&) { return Move{Move::Kind::Call}; });
  EnterSitNGo();
  PokerModel& model = Service<PokerModel>();
  EXPECT_EQ(model.PokerRoomOptions->table_config_id, "sng-10000-5-turbo");
  WaitFor("WaitingText", 60s);
  EXPECT_EQ(TextOf("WaitingText"), "Waiting for 4 more players to join");
  EXPECT_FALSE(Shows("Looking for a room"));
  Run(1.2s);
  Snapshot("sng-waiting");

  // The room counts down the seats still free; a full one says that it starts.
  std::set<std::string> waiting;
  WaitUntil(
      "the tournament to start",
      [&] {
        if (Shows("WaitingText")) waiting.insert(TextOf("WaitingText"));
        return Table().ownSeat->IsVisible() && model.HasCardsInHand();
      },
      120s);
  for (const std::string& text : waiting) {
    EXPECT_THAT(text,
                testing::AnyOf(testing::MatchesRegex("Waiting for [2-4] more players to join"),
                               "Waiting for 1 more player to join", "Everyone is here. The Sit-n-Go is starting!"));
  }
  Run(1s);
  Snapshot("sng-table");
  WaitUntil(
      "the tournament's end",
      [&] {
        if (CanClick("AllInButton")) {
          Click("AllInButton");
        } else if (CanClick("RaiseButton")) {
          Click("RaiseButton");
          Click("RaisePreset4");
          Click("ConfirmRaiseButton");
        } else if (CanClick("CallButton")) {
          Click("CallButton");
        } else if (CanClick("CheckButton")) {
          Click("CheckButton");
        }
        return Shows("SitNGoPlace");
      },
      900s);
  Run(0.5s);
  Snapshot("sng-result");
  EXPECT_FALSE(Service<Preferences>().HasKey(IPokerService::LastPlayerTournamentPrefKey));
  Click("SitNGoPlayAgain");
  WaitForState(KSTState::DASHBOARD);
  // Back from the lobby it leads to, the dashboard has its gigs again.
  Click("SitNGoLobby/BackButton");
  WaitFor("GigsButton");
}

TEST_F(TableJourney, UnequalAllInsArePaidPotByPot) {
  EnterTable();
  WaitUntil(
      "the first hand", [&] { return Truth().HandsDealt > 0; }, 120s);
  // From the next hand on, every bot pushes all in, so that the stacks of all sizes make side pots.
  using sandbox::holdem::Move;
  sandbox->TablesBackDoor().SteerBots([](int, const sandbox::holdem::SeatView&) {
    return Move{Move::Kind::Raise, 1'000'000'000};
  });
  const int first = Truth().HandsDealt;
  PlayUntil("a hand dealt with the bots pushing", [&] { return Truth().HandsDealt > first; });
  ASSERT_TRUE(Service<PokerModel>().IsPlaying());
  int payouts = 0;
  const Subscription counting = Table().tableChips->animator->StateEntered.Subscribe(
      [&](AnimatorState& state) { payouts += state.name == "ToPlayers"; });
  PlayHandByClicks();
  const GameStatePtr state = Service<PokerModel>().State();
  ASSERT_TRUE(state->pots);
  EXPECT_GE(state->pots->size(), 3u);
  EXPECT_EQ(payouts, std::ssize(*state->pots));
  const sandbox::TableTruth truth = Truth();
  for (const sandbox::SeatTruth& seat : truth.Seats) {
    PokerSeatView* const view = Table().SeatView(seat.Number);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->balanceText->toStdString(),
              FormattingTools::FormatCoins(seat.Stack, CoinFormat::B_M_K_C, DecimalAmount::Double))
        << seat.Number;
  }
  // What the hand brought is set aside first, as a player would: a level earned, and the offer of chips to go on.
  WaitUntil("the list of pots", [&] {
    for (const char* aside : {"NO", "ContinueButton"}) {
      if (CanClick(aside)) Click(aside);
    }
    return CanClick("PotListButton");
  });
  Click("PotListButton");
  Run(0.3s);
  Snapshot("table-side-pots");
}

TEST_F(TableJourney, ALostConnectionShowsItselfAndTheHandGoesOn) {
  EnterTable();
  WaitUntil(
      "the player's cards", [&] { return Truth().HandsDealt > 0 && Service<PokerModel>().HasCardsInHand(); }, 120s);
  const int hand = Truth().HandsDealt;
  network.SetOnline(false);
  network.DropSockets();
  WaitFor("ReconnectIndicator");
  Run(0.5s);
  Snapshot("table-reconnecting");
  network.SetOnline(true);
  WaitUntilGone("ReconnectIndicator", 60s);
  // The table follows the server again, in the same match.
  WaitUntil(
      "a snapshot of the resumed match",
      [&] { return Service<PokerModel>().State()->match_id == Truth().MatchId && Truth().HandsDealt >= hand; }, 60s);
  PlayHandByClicks();
  EXPECT_EQ(Table().communityHand->cardsOnTable, std::ssize(Truth().Board));
}

TEST_F(TableJourney, AfterALogoutAndANewLoginThePlayerSitsDownAgainAndNoTokenReachesTheLog) {
  EnterTable();
  WaitUntil(
      "the first hand", [&] { return Truth().HandsDealt > 0; }, 120s);
  const std::string player = UserId();
  Click("TableMenuButton");
  Click("LobbyButton");
  Click("YES");
  WaitForState(KSTState::DASHBOARD);
  ReachDashboard();
  Click("SettingsButton");
  Click("LogOutButton");
  Click("GuestButton");
  ReachDashboard();
  // The same guest, whose earlier match session ended with the backend session that its login proved.
  ASSERT_EQ(UserId(), player);
  EnterTable();
  WaitUntil(
      "a hand at the table", [&] { return Truth().HandsDealt > 0 && Service<PokerModel>().HasCardsInHand(); }, 120s);

  // Whoever reads the log learns neither session: every match token begins with the same header.
  EXPECT_FALSE(TestLog::Contains(crypto::ToBase64Url(R"({"alg":"HS256","typ":"JWT"})")));
  EXPECT_FALSE(TestLog::Contains(Service<INativeInterface>().DORRIXSessionToken()));
}

TEST_F(TableJourney, AStoredSitNGoIsJoinedInsteadOfTheLobbysChoiceAndARingGameForgetsABlankOne) {
  // A Sit-n-Go that the server no longer has: the table tries it, says so, and leads back.
  Service<Preferences>().SetString(IPokerService::LastPlayerTournamentPrefKey, "gone-match");
  PlayRingGame();
  WaitFor("We can't reach the server. Try later.", 60s);
  EXPECT_TRUE(Service<PokerModel>().IsTournament);
  EXPECT_EQ(Service<PokerModel>().TargetMatchId, "gone-match");
  Click("OK");
  WaitForState(KSTState::DASHBOARD);

  Service<Preferences>().SetString(IPokerService::LastPlayerTournamentPrefKey, "  ");
  EnterTable();
  EXPECT_FALSE(Service<PokerModel>().IsTournament);
  EXPECT_FALSE(Service<Preferences>().HasKey(IPokerService::LastPlayerTournamentPrefKey));
}

TEST_F(TableJourney, ARivalsSeatOpensTheirProfile) {
  EnterTable();
  WaitUntil(
      "a rival at the table", [&] { return Table().seats[0]->IsVisible() || Table().seats[1]->IsVisible(); }, 60s);
  const char* const seat = Table().seats[0]->IsVisible() ? "Seat0" : "Seat1";
  Click(seat);
  WaitUntil(
      "the rival's profile", [&] { return Service<IUserProfileService>().CurrentUserProfileOpened() != nullptr; }, 10s);
}

TEST_F(TableJourney, AGameRestartedInTheMiddleOfASitNGoRejoinsItInItsSeat) {
  EnterSitNGo();
  PokerModel& model = Service<PokerModel>();
  WaitUntil(
      "the tournament to start", [&] { return Table().ownSeat->IsVisible() && model.HasCardsInHand(); }, 120s);
  const std::string matchId = model.State()->match_id;
  const int seat = model.State()->seat;
  ASSERT_EQ(Truth().MatchId, matchId);

  Quit();
  // What the next start finds on the disk.
  EXPECT_EQ(Preferences(folders.Persistent / "preferences.json").GetString(IPokerService::LastPlayerTournamentPrefKey),
            matchId);
  Launch();
  WaitFor("You have an ongoing Sit and Go. Do you want to re-join?", 120s);
  Snapshot("sng-rejoin-offer");
  Click("Yes");
  WaitForState(KSTState::ROOM);
  WaitUntil(
      "the tournament's table again",
      [&] {
        const GameStatePtr& state = Service<PokerModel>().State();
        return state && state->match_id == matchId && Table().ownSeat->IsVisible();
      },
      120s);
  EXPECT_TRUE(Service<PokerModel>().IsTournament);
  EXPECT_EQ(Service<PokerModel>().State()->seat, seat);
  EXPECT_EQ(sandbox->TablesBackDoor().Tables().size(), 1u);
  EXPECT_EQ(OwnTruth(Truth()).Number, seat);
  EXPECT_EQ(Service<Preferences>().GetString(IPokerService::LastPlayerTournamentPrefKey), matchId);
}

TEST_F(TableJourney, TwoGamesMeetAtOneRingTableAndSeeEachOthersSeatAndFold) {
  EnterTable();
  const std::string ownId = UserId();
  const std::unique_ptr<OtherGame> rival = StartOtherGame("rival");
  PlayAt(rival.get());
  ReachDashboard();
  const std::string rivalId = UserId();
  ASSERT_NE(rivalId, ownId);
  EnterTable();

  // The server seats both at the one table, in place of a bot.
  ASSERT_EQ(sandbox->TablesBackDoor().Tables().size(), 1u);
  const sandbox::TableTruth truth = Truth();
  const auto seatOf = [&](const std::string& userId) {
    const auto seat = std::ranges::find(truth.Seats, userId, &sandbox::SeatTruth::UserId);
    return seat == truth.Seats.end() ? -1 : seat->Number;
  };
  ASSERT_NE(seatOf(ownId), -1);
  ASSERT_NE(seatOf(rivalId), -1);

  // Each window shows the other person in the seat that the server gave them.
  const struct {
    OtherGame* watcher;
    std::string other;
  } views[] = {{nullptr, rivalId}, {rival.get(), ownId}};
  for (const auto& view : views) {
    PlayAt(view.watcher);
    WaitUntil("the other player's seat", [&] {
      const PlayerDTO* const player = SeatedPlayer(view.other);
      PokerSeatView* const seat = player ? Table().SeatView(player->seat) : nullptr;
      return player && player->seat == seatOf(view.other) && seat && seat->IsVisible() && !seat->nameText->isEmpty();
    });
  }

  // A fold by clicks in one window reaches the other, both ways.
  const struct {
    OtherGame* acting;
    std::string actingId;
    OtherGame* watcher;
  } folds[] = {{nullptr, ownId, rival.get()}, {rival.get(), rivalId, nullptr}};
  for (const auto& fold : folds) {
    FoldWhenTheTurnComes(fold.acting, fold.watcher);
    PlayAt(fold.watcher);
    WaitUntil("the other player's fold", [&] {
      const PlayerDTO* const player = SeatedPlayer(fold.actingId);
      return player && player->last_player_action && player->last_player_action->op_code == OpCodes::Fold &&
             !Table().SeatView(player->seat)->faceDownShown;
    });
  }
  Snapshot("table-two-games");
  PlayAt(nullptr);
}

TEST_F(TableJourney, TheTableIsDressedInTheSkinOfThePlayersTheme) {
  EnterTable();
  // The sandbox's new players have the classic theme.
  EXPECT_EQ(Get<PokerRoomSkinView>("TableSkin").skinTemplate->toStdString(), "classic_pokerroomskin");
}

}  // namespace
}  // namespace vorlix
