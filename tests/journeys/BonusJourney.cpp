// The free chips of the dashboard: the hourly and daily bonuses, scratch cards and gift codes.
#include "dorrix/json/DateTime.h"
#include "modules/ball_drop/IVizizarododEzoveveModel.h"
#include "modules/ball_drop/view/MachineViews.h"
#include "modules/ball_drop/view/VavudezarMiniGame.h"
#include "modules/signals/MachineSignals.h"
#include "ostrel/assets/IAssetLoadingService.h"
#include "ostrel/balance/IBalanceModel.h"
#include "ostrel/balance/IBalanceService.h"
#include "ostrel/orchestration/IOrchestrator.h"
#include "ostrel/update_manager/UpdateMgr.h"
#include "ostrel/utils/FormattingTools.h"
#include "platform/runtime/SignalBus.h"
#include "platform/scene/Widgets.h"
#include "tests/harness/TestLog.h"
#include "tests/journeys/GameTest.h"

namespace vorlix {
namespace {

class BonusJourney : public GameTest {
protected:
  /// Answers the start-up's questions as a guest would, and stops where `target` shows.
  void ReachShowing(std::string_view target) {
    if (!game) Launch();
    WaitUntil(
        std::string(target),
        [&] {
          if (Shows(target)) return true;
          for (const char* const step : {"ContinueButton", "MandatoryCheckbox", "GuestButton"}) {
            if (CanClick(step)) {
              Click(step);
              break;
            }
          }
          return false;
        },
        120s);
  }

  void ExpectShownBalancesMatchTheBackend() {
    WaitForShownBalance("chip");
    WaitForShownBalance("gold");
    for (const char* const type : {"chip", "gold", "scratcher"}) {
      EXPECT_EQ(Service<IBalanceModel>().GetBalance(type), BackendBalance(type)) << type;
    }
  }

  /// Rubs the whole card, row after row, or all of it but a strip along its foot of `left` of its height.
  void ScratchEverything(double left = 0) {
    QQuickItem& mask = Get<QQuickItem>("ScratchMask");
    // The brush reaches its radius beyond the pointer.
    const double reach = mask.property("brushRadius").toDouble() / mask.height();
    const double last = left > 0 ? 1 - left - reach : 1;
    std::vector<QPointF> zigzag;
    for (double y = 0.02; y < last + 0.06; y += std::min(0.06, reach)) {
      zigzag.emplace_back(0.01, std::min(y, last));
      zigzag.emplace_back(0.99, std::min(y, last));
    }
    Drag(mask, zigzag);
  }
};

TEST_F(BonusJourney, TheDailyBonusGrowsWithTheStreakAndIsCollectedOnceADay) {
  ReachShowing("CollectDailyBonusButton");
  WaitFor("DailyBonus_popup/TODAY");
  Run(1s);
  Snapshot("daily-bonus");
  EXPECT_TRUE(Shows("DailyBonus_popup/20,000"));
  EXPECT_TRUE(Shows("DailyBonus_popup/100,000"));
  const std::int64_t backend = BackendBalance("chip");
  Click("CollectDailyBonusButton");
  WaitUntilGone("DailyBonus_popup");
  // The popup is gone before the chips land; they count all the same.
  WaitForShownBalance("chip");
  EXPECT_EQ(BackendBalance("chip"), backend);
  ReachDashboard();

  // The same day asks again and gets nothing.
  Service<IOrchestrator>().Fire(KSTTrigger::RESTART);
  ReachDashboard();
  EXPECT_FALSE(Shows("DailyBonus_popup"));

  clock.SetUtcNow(clock.UtcNow() + 24h);
  Service<IOrchestrator>().Fire(KSTTrigger::RESTART);
  ReachShowing("DailyBonus_popup/TODAY");
  EXPECT_TRUE(Shows("DailyBonus_popup/30,000"));
  Click("CollectDailyBonusButton");
  ReachDashboard();
  ExpectShownBalancesMatchTheBackend();
}

TEST_F(BonusJourney, TheHourlyBonusIsCollectedAndComesBackAnHourLater) {
  ReachDashboard();
  WaitFor("HourlyBonusText/COLLECT!");
  Snapshot("hourly-bonus-ready");
  Click("HourlyBonusButton");
  WaitFor("You Got 25,000 Bonus Chips", 10s);
  EXPECT_TRUE(Shows("Collect your next bonus of 25,000 FREE chips in 60 minutes."));
  Click("OK");
  ExpectShownBalancesMatchTheBackend();
  WaitUntil("the countdown", [&] { return TextOf("HourlyBonusText").starts_with("59:"); });
  Snapshot("hourly-bonus-countdown");

  Click("HourlyBonusButton");
  WaitFor("Collect your next bonus of 25,000 FREE chips in 59 minutes.");
  Click("OK");
  Skip(60min);
  Run(2s);
  EXPECT_TRUE(Shows("HourlyBonusText/COLLECT!"));
  Click("HourlyBonusButton");
  WaitFor("You Got 25,000 Bonus Chips", 10s);
  Click("OK");
  ExpectShownBalancesMatchTheBackend();

  // A status that names no instant prize pays nothing, rather than taking a chip, and says that it gave nothing.
  Skip(60min);
  Run(2s);
  const std::int64_t shown = Service<IBalanceModel>().GetBalance("chip");
  const std::string now = dorrix::DateTime(clock.UtcNow()).ToIsoString();
  const std::string next = dorrix::DateTime(clock.UtcNow() + 60min).ToIsoString();
  FailRequests("/multioptional/hourlyBonus",
               {Fault::Kind::GarbledBody,
                {.Body = fmt::format(R"({{"currentTime":"{}","nextTime":"{}","ready":false,"upTo":1,"prizes":{{}}}})",
                                     now, next)}},
               1);
  Click("HourlyBonusButton");
  WaitFor("There was no prize this time. Collect your next bonus in 60 minutes.", 10s);
  EXPECT_FALSE(Shows("You Got 0 Bonus Chips"));
  Click("OK");
  Run(1s);
  EXPECT_EQ(Service<IBalanceModel>().GetBalance("chip"), shown);
  EXPECT_TRUE(TextOf("HourlyBonusText").starts_with("59:"));
}

TEST_F(BonusJourney, AScratchCardRubbedClearIsClaimedAndItsPrizeCounted) {
  ReachDashboard();
  // A card with fewer values than cells is not shown at all.
  FailRequests("/bonus/v1/scratcher/next",
               {Fault::Kind::GarbledBody,
                {.Body = R"({"_id":"short","isWin":false,"reward":{"reward":100,"rewardType":"chip"},)"
                         R"("metadata":{"free":true},"multiplier":1,"values":[100,200]})"}},
               1);
  Click("ScratchersTile");
  WaitFor("We couldn't get your next scratcher. Try again later.", 10s);
  Click("OK");
  WaitUntilGone("ScratchMask");
  EXPECT_TRUE(Requests("/bonus/v1/scratcher/claim").empty());
  ReachDashboard();

  Click("ScratchersTile");
  WaitFor("ScratchMask");
  WaitFor("TicketsLeft/1");
  Run(1s);
  Snapshot("scratcher-covered");
  EXPECT_EQ(TextOf("ScratcherPrizeLabel"), "WIN UP TO 100,000,000 CHIPS!");
  // A card rubbed but for a sliver along its foot is as good as clear.
  ScratchEverything(0.04);
  WaitUntil(
      "the result", [&] { return !TextOf("ScratcherPrizeLabel").starts_with("WIN UP TO"); }, 10s);
  Run(3s);
  Snapshot("scratcher-revealed");
  EXPECT_THAT(TextOf("ScratcherPrizeLabel"), testing::MatchesRegex("(YOU WON|SO CLOSE!) [0-9,]+ CHIPS!"));
  EXPECT_TRUE(Shows("MultiplierCell"));
  ExpectShownBalancesMatchTheBackend();
  EXPECT_EQ(BackendBalance("scratcher"), 0);

  // With no ticket left, the pack is offered; once bought, the next card is dealt from it.
  Click("BuyScratchersButton");
  Click("Purchase");
  Click("PaymentPay");
  WaitFor("Your purchase is ready! Enjoy your scratchers!");
  Click("OK");
  WaitFor("TicketsLeft/18");
  ScratchEverything();
  WaitUntil(
      "the second result", [&] { return !TextOf("ScratcherPrizeLabel").starts_with("WIN UP TO"); }, 10s);
  Run(3s);
  ExpectShownBalancesMatchTheBackend();
  EXPECT_EQ(BackendBalance("scratcher"), 17);
  Click("PlayAgainButton");
  WaitFor("TicketsLeft/17");
}

TEST_F(BonusJourney, MoreTicketsAfterAResultDealTheNextCardWhateverBecomesOfThePurchase) {
  ReachDashboard();
  sandbox->BackDoor().SetBalance(UserId(), "scratcher", 4);
  Click("ScratchersTile");
  const auto claims = [&] { return Requests("/bonus/v1/scratcher/claim").size(); };
  const auto resultShown = [&] { return !TextOf("ScratcherPrizeLabel").starts_with("WIN UP TO"); };
  WaitFor("TicketsLeft/4");
  ScratchEverything();
  WaitUntil("the first result", resultShown, 10s);
  ASSERT_TRUE(Shows("PlayAgainButton"));

  // Paid, cancelled or declined: the card that comes up is a new one, and scratching it claims it.
  for (const char* const payment : {"PaymentPay", "PaymentCancel", "PaymentDecline"}) {
    SCOPED_TRACE(payment);
    const std::size_t claimed = claims();
    Click("BuyScratchersButton");
    Click("Purchase");
    Click(payment);
    WaitUntil(
        "a covered card",
        [&] {
          if (CanClick("OK")) Click("OK");
          return !resultShown() && Shows("ScratchMask") && IsAtRest();
        },
        10s);
    WaitUntilGone(payment);
    Run(1s);
    if (std::string_view(payment) == "PaymentPay") Snapshot("scratcher-next-card");
    EXPECT_FALSE(Shows("PlayAgainButton"));
    ScratchEverything();
    WaitUntil("the next result", resultShown, 10s);
    EXPECT_EQ(claims(), claimed + 1);
  }
  Run(3s);
  ExpectShownBalancesMatchTheBackend();
}

TEST_F(BonusJourney, AGiftCodeIsRedeemedOnceInAnyLetterCase) {
  ReachDashboard();
  WaitForShownBalance("chip");
  const std::int64_t before = BackendBalance("chip");
  Click("GiftCodeButton");
  Type("GiftCodeField", "welcome");
  Run(1s);
  Snapshot("gift-code");
  Click("RedeemGiftButton");
  WaitFor("Gift redeemed!");
  Click("OK");
  ExpectShownBalancesMatchTheBackend();
  EXPECT_EQ(BackendBalance("chip"), before + 250'000);

  Click("GiftCodeButton");
  Type("GiftCodeField", "WELCOME");
  Click("RedeemGiftButton");
  WaitFor("GiftCodeMessage/That code is not valid, or has already been redeemed.");
  EXPECT_EQ(BackendBalance("chip"), before + 250'000);
}

TEST_F(BonusJourney, TheMachineDropsTheFreeBallThenOneForGoldAndPaysBoth) {
  // On a sandbox that players share, where the game's prizes, gold and experience have to stay within its tables.
  sandboxOptions.TestersPrivileges = false;
  StartSandbox();
  ReachDashboard();
  WaitForShownBalance("chip");
  Click("BallDropTile");
  WaitForState(KSTState::VOVIDAVOVAZ_MACHINE);
  const auto dropReady = [&] { return *Get<Button>("DropButton").interactable; };
  WaitUntil("the machine to open", dropReady, 20s);
  EXPECT_EQ(TextOf("MachineDropInfo"), "Your free drop is ready!");
  EXPECT_EQ(TextOf("MachineTierCounter"), "Level: 1");
  EXPECT_EQ(TextOf("MachineSlotPrize"), "5K");
  Snapshot("machine-ready");

  const std::int64_t gold = BackendBalance("gold");
  std::int64_t chips = BackendBalance("chip");
  for (int drop = 0; drop < 2; ++drop) {
    Click("DropButton");
    Run(0.8s);
    if (drop == 0) Snapshot("machine-dropping");
    WaitUntil(
        "the prize", [&] { return BackendBalance("chip") > chips; }, 20s);
    if (drop == 0) Snapshot("machine-prize");
    WaitUntil("the machine to be ready again", dropReady, 20s);
    ExpectShownBalancesMatchTheBackend();
    chips = BackendBalance("chip");
  }
  EXPECT_EQ(BackendBalance("gold"), gold - 1);
  // Each strike on a peg ticks.
  EXPECT_GE(std::ranges::count(audio.played, "mm_click"), 10);
  EXPECT_EQ(TextOf("MachineTierCounter"), "Level: 3");
  EXPECT_EQ(TextOf("MachineDropInfo"), "Drop for 1 gold");

  // At midnight the machine closes, resets and opens again, once, with the free drop back.
  clock.SetUtcNow(std::chrono::floor<std::chrono::days>(clock.UtcNow()) + 24h - 2s);
  Run(1s);
  EXPECT_TRUE(TextOf("MachineCountdown").starts_with("00:00:0"));
  WaitUntil(
      "the reset", [&] { return TextOf("MachineTierCounter") == "Level: 1"; }, 10s);
  WaitUntil("the machine to open again", dropReady, 20s);
  EXPECT_EQ(TextOf("MachineDropInfo"), "Your free drop is ready!");
  const int opened = static_cast<int>(Requests("/balance/").size());
  Run(5s);
  EXPECT_TRUE(*Get<Button>("DropButton").interactable);
  EXPECT_EQ(static_cast<int>(Requests("/balance/").size()), opened);

  Click("MachineHelpButton");
  WaitFor("How to play");
  Snapshot("machine-help");
  // The back key closes the panel, and only the panel.
  PressBack();
  WaitUntilGone("How to play");
  Run(1s);
  EXPECT_EQ(AppState(), KSTState::VOVIDAVOVAZ_MACHINE);
  Click("MachineHelpButton");
  WaitFor("How to play");
  Click("MachineHelpClose");
  Click("MachineBackButton");
  WaitForState(KSTState::DASHBOARD);
  ReachDashboard();
  ExpectShownBalancesMatchTheBackend();

  // Entering on a new day resets before the machine opens: it opens once and does not close first.
  Click("BallDropTile");
  WaitForState(KSTState::VOVIDAVOVAZ_MACHINE);
  WaitUntil("the machine to open", dropReady, 20s);
  const auto closings = std::ranges::count(audio.played, "mm_close");
  const auto openings = std::ranges::count(audio.played, "mm_open");
  Click("MachineBackButton");
  WaitForState(KSTState::DASHBOARD);
  clock.SetUtcNow(clock.UtcNow() + 24h);
  Click("BallDropTile");
  WaitForState(KSTState::VOVIDAVOVAZ_MACHINE);
  WaitUntil("the machine to open on the new day", dropReady, 20s);
  Run(5s);
  EXPECT_EQ(Get("MachineXpFill").width(), Get("MachineXpBar").width() / 4 - 1);
  EXPECT_EQ(std::ranges::count(audio.played, "mm_close"), closings);
  EXPECT_EQ(std::ranges::count(audio.played, "mm_open"), openings + 1);
  EXPECT_EQ(TextOf("MachineDropInfo"), "Your free drop is ready!");
}

// Frame by frame from the dashboard's tile: the board is full whenever it shows, the button answers as it shows, and
// neither the last prize nor a count from nothing flickers past; the countdown stands only while no drop is free.
TEST_F(BonusJourney, TheMachineOpensOnAFullBoardThatAnswersAtOnce) {
  ReachDashboard();
  WaitForShownBalance("chip");
  const auto open = [&](bool freeDrop) {
    const std::string chips = FormattingTools::FormatCoins(BackendBalance("chip"));
    Click("BallDropTile");
    WaitForState(KSTState::VOVIDAVOVAZ_MACHINE);
    WaitFor("MachineCover");
    const Seconds start = clock.RealTime();
    std::optional<Seconds> boardShown, dropAnswers;
    while (!dropAnswers || clock.RealTime() < *dropAnswers + 1s) {
      ASSERT_LT(clock.RealTime() - start, 20s) << "the machine to open";
      if (!boardShown && !Shows("MachineCover")) boardShown = clock.RealTime();
      if (!dropAnswers && *Get<Button>("DropButton").interactable) dropAnswers = clock.RealTime();
      if (Shows("MachineCover") && Get("MachineCover").opacity() < 1) {
        EXPECT_GE(Get("MachinePegs").childItems().size(), 20) << "an empty board";
        EXPECT_GT(Get("MachinePegs").opacity(), 0.99) << "an empty board";
      }
      EXPECT_FALSE(Shows("YOU WON"));
      EXPECT_EQ(Texts("chipCounter").front(), chips);
      if (freeDrop) EXPECT_FALSE(Shows("Free drop in"));
      Run(1 / 60.0 * 1s);
    }
    ASSERT_TRUE(boardShown);
    EXPECT_LE(*dropAnswers - *boardShown, 0.6s);
    EXPECT_LE(*dropAnswers - start, 1.5s);
    EXPECT_EQ(TextOf("MachineDropInfo"), freeDrop ? "Your free drop is ready!" : "Drop for 1 gold");
    EXPECT_EQ(Shows("Free drop in"), !freeDrop);
  };
  open(true);
  Click("DropButton");
  WaitUntil(
      "the prize", [&] { return Shows("YOU WON"); }, 20s);
  WaitUntil(
      "the machine to be ready again", [&] { return *Get<Button>("DropButton").interactable; }, 20s);
  EXPECT_TRUE(Shows("Free drop in"));
  Click("MachineBackButton");
  WaitForState(KSTState::DASHBOARD);
  ReachDashboard();
  WaitForShownBalance("chip");
  Run(1s);
  open(false);
}

TEST_F(BonusJourney, TheMachineNeverKeepsADropThatItDidNotPlay) {
  // On a sandbox that players share, where the game's prizes, gold and experience have to stay within its tables.
  sandboxOptions.TestersPrivileges = false;
  StartSandbox();
  ReachDashboard();
  WaitForShownBalance("chip");
  Click("BallDropTile");
  WaitForState(KSTState::VOVIDAVOVAZ_MACHINE);
  const auto dropReady = [&] { return *Get<Button>("DropButton").interactable; };
  WaitUntil("the machine to open", dropReady, 20s);
  auto& game = *qobject_cast<VavudezarMiniGame*>(Get("MachineCabinet").parentItem());
  auto& model = Service<IVizizarododEzoveveModel>();
  PhysicsPlayback& ball = Get<PhysicsPlayback>("MachineBall");
  const std::int64_t chips = BackendBalance("chip");

  // With no track to play, the free drop comes back and the level stays.
  const auto tracks = ball.data;
  ball.data = std::make_shared<PhysicsRecordingData>();
  Click("DropButton");
  Run(0.5s);
  EXPECT_TRUE(dropReady());
  EXPECT_FALSE(game.IsDropping());
  EXPECT_TRUE(model.HasFreeDrops());
  EXPECT_EQ(model.TierIndex(), 0);
  EXPECT_EQ(TextOf("MachineDropInfo"), "Your free drop is ready!");
  ball.data = tracks;

  // Gold that comes while the ball falls, or while the level rises, waits for the machine.
  Click("DropButton");
  const std::int64_t gold = Service<IBalanceModel>().GetBalance("gold");
  for (int step = 0; game.IsDropping() || !dropReady(); ++step) {
    ASSERT_LT(step, 400) << "the drop never ended";
    if (step % 20 == 0) {
      Service<IBalanceModel>().AdjustBalance(-gold, "gold");
      Service<IBalanceModel>().AdjustBalance(gold, "gold");
      EXPECT_FALSE(dropReady()) << (game.IsDropping() ? "while the ball falls" : "while the level rises");
    }
    Run(0.05s);
  }
  EXPECT_EQ(TextOf("MachineTierCounter"), "Level: 2");
  EXPECT_GT(BackendBalance("chip"), chips);

  // A drop paid with gold that could not be played gives the gold back.
  const std::int64_t goldBefore = BackendBalance("gold");
  ball.data = std::make_shared<PhysicsRecordingData>();
  Click("DropButton");
  Run(1s);
  EXPECT_TRUE(dropReady());
  EXPECT_FALSE(game.IsDropping());
  EXPECT_EQ(BackendBalance("gold"), goldBefore);
  EXPECT_EQ(model.TierIndex(), 1);
  ball.data = tracks;

  // From the click on, the drop counts: the back button waits for the gold to be charged.
  FailRequests("/balance/v1/balance/adjustment", {Fault::Kind::Stall}, 1);
  Click("DropButton");
  Run(0.5s);
  EXPECT_TRUE(game.IsDropping());
  game.OnBackButtonPressed();
  Run(0.5s);
  EXPECT_EQ(AppState(), KSTState::VOVIDAVOVAZ_MACHINE);
}

TEST_F(BonusJourney, TheMachineSettlesADropOnceWhenTheScreenGoesDuringIt) {
  ReachDashboard();
  WaitForShownBalance("chip");
  int reports = 0;
  const Subscription reported = Service<SignalBus>().Subscribe<MMCollectedSignal>([&](const auto&) { ++reports; });
  Click("BallDropTile");
  WaitForState(KSTState::VOVIDAVOVAZ_MACHINE);
  const auto dropReady = [&] { return *Get<Button>("DropButton").interactable; };
  WaitUntil("the machine to open", dropReady, 20s);

  // Gone between the result and the credit: the prize is reported once and paid once.
  const std::int64_t chips = BackendBalance("chip");
  Click("DropButton");
  WaitUntil(
      "the result", [&] { return reports > 0; }, 20s);
  const auto adjustments = Requests("/balance/v1/balance/adjustment").size();
  Service<IOrchestrator>().Fire(KSTTrigger::LOAD_DASHBOARD);
  WaitForState(KSTState::DASHBOARD);
  ReachDashboard();
  Run(2s);
  EXPECT_EQ(reports, 1);
  EXPECT_EQ(Requests("/balance/v1/balance/adjustment").size(), adjustments + 1);
  EXPECT_GT(BackendBalance("chip"), chips);
  ExpectShownBalancesMatchTheBackend();
}

TEST_F(BonusJourney, AGoldChargeAnsweredAfterTheMachineHasGoneGivesTheGoldBack) {
  ReachDashboard();
  WaitForShownBalance("gold");
  Click("BallDropTile");
  WaitForState(KSTState::VOVIDAVOVAZ_MACHINE);
  const auto dropReady = [&] { return *Get<Button>("DropButton").interactable; };
  WaitUntil("the machine to open", dropReady, 20s);
  auto& game = *qobject_cast<VavudezarMiniGame*>(Get("MachineCabinet").parentItem());
  Service<IVizizarododEzoveveModel>().SetFreeDrops(0);
  Run(0.2s);
  const std::int64_t gold = BackendBalance("gold");
  const std::int64_t chips = BackendBalance("chip");
  ASSERT_GT(gold, 0);

  // The charge is made at once but answered only after the screen has gone: no ball was played for that gold.
  const auto adjustments = [&] { return Requests("/balance/v1/balance/adjustment").size(); };
  const std::size_t before = adjustments();
  FailRequests("/balance/v1/balance/adjustment", {.kind = Fault::Kind::Late, .delay = 4s}, 1);
  Click("DropButton");
  Run(0.5s);
  ASSERT_TRUE(game.IsDropping());
  ASSERT_EQ(BackendBalance("gold"), gold - 1);
  Service<IOrchestrator>().Fire(KSTTrigger::LOAD_DASHBOARD);
  WaitForState(KSTState::DASHBOARD);
  ReachDashboard();
  WaitUntil("the charge and its refund", [&] { return adjustments() >= before + 2; });
  Run(2s);
  EXPECT_EQ(BackendBalance("gold"), gold);
  EXPECT_EQ(BackendBalance("chip"), chips);
  ExpectShownBalancesMatchTheBackend();
}

TEST_F(BonusJourney, TheMachinesMarkedSoundsCanBeSwappedForOthers) {
  ReachDashboard();
  Click("BallDropTile");
  WaitForState(KSTState::VOVIDAVOVAZ_MACHINE);
  // Its music blends on the update manager's real-time list, which goes on while the game is paused.
  std::size_t blends = 0;
  WaitUntil(
      "the machine to open",
      [&] {
        blends = std::max(blends, Service<UpdateMgr>().RunningSequences(SequenceType::RealTime));
        return *Get<Button>("DropButton").interactable;
      },
      20s);
  EXPECT_GT(blends, 0u);
  ASSERT_TRUE(Jukebox::Inst);
  Jukebox& jukebox = *Jukebox::Inst;
  for (JukeboxEffect* const effect : jukebox.sfx) effect->autoAssetBundled = effect->name == "sfx_coinSplash";
  std::vector<std::string> keys;
  jukebox.GetExposedAssetKeys(keys);
  EXPECT_EQ(keys, std::vector<std::string>{"sfx_coinSplash"});

  const AudioClipPtr applause = Service<IAssetLoadingService>().GetSound("mm_applause");
  const auto played = [&](const char* clip) { return std::ranges::count(audio.played, clip); };
  const auto applauses = played("mm_applause");
  jukebox.SetExposedAsset("sfx_coinSplash", applause);
  jukebox.SetExposedAsset("sfx_click", applause);
  EXPECT_EQ(jukebox.GetExposedAsset("sfx_coinSplash"), applause);
  EXPECT_EQ(jukebox.GetExposedAsset("sfx_click"), nullptr) << "not marked";
  jukebox.PlaySFX("sfx_coinSplash", 1);
  jukebox.PlaySFX("sfx_click", 1);
  Run(0.2s);
  EXPECT_EQ(played("mm_applause"), applauses + 1);

  // Preloading is not heard.
  const auto unlocks = played("mm_unlock");
  jukebox.PreloadSFX("sfx_unlockMM");
  Run(0.2s);
  EXPECT_EQ(played("mm_unlock"), unlocks);
}

// The shared sandbox bounds what the game credits by the machine's own prize table; a credit that it refuses for good
// costs the player that prize, not the machine.
TEST_F(BonusJourney, TheLargestPrizeIsPaidOnASharedSandboxAndARefusedOneLetsThePlayerPlayOn) {
  sandboxOptions.TestersPrivileges = false;
  StartSandbox();
  ReachDashboard();
  WaitForShownBalance("chip");
  Click("BallDropTile");
  WaitForState(KSTState::VOVIDAVOVAZ_MACHINE);
  const auto dropReady = [&] { return *Get<Button>("DropButton").interactable; };
  WaitUntil("the machine to open", dropReady, 20s);
  std::int64_t reported = 0;
  const Subscription collected =
      Service<SignalBus>().Subscribe<MMCollectedSignal>([&](const MMCollectedSignal& signal) {
        for (const auto& [name, value] : signal.Data) {
          if (name == "chips_gained") reported = value;
        }
      });

  // Refused for good by the backend, with its own code: no dialog offers to retry what would be refused again, and the
  // machine plays on.
  FailRequests("/balance/v1/balance/adjustment",
               {Fault::Kind::Answer,
                {.Status = 403, .Body = R"({"code":400010,"message":"The game never credits more than 1 at once"})"}},
               1);
  const std::int64_t chips = BackendBalance("chip");
  Click("DropButton");
  WaitUntil(
      "the prize", [&] { return reported > 0; }, 30s);
  WaitUntil("the machine to be ready again", dropReady, 30s);
  Run(2s);
  EXPECT_FALSE(Shows("Connection error"));
  EXPECT_TRUE(CanClick("MachineBackButton"));
  EXPECT_EQ(BackendBalance("chip"), chips);
  EXPECT_TRUE(
      TestLog::Contains(fmt::format("The backend refused to adjust the chip balance by {} for good, and it is "
                                    "not tried again: The game never credits more than 1 at once",
                                    reported)));
  EXPECT_EQ(Requests("/balance/v1/balance/adjustment").size(), 1u);
  reported = 0;
  // A bare 403, as a host or a proxy on the way may answer, is a failure like any other, which the player may retry.
  FailRequests(UserId() + "/chip", {Fault::Kind::Answer, {.Status = 403, .Body = "Forbidden"}}, 1);
  Click("DropButton");
  Click("Retry", 30s);
  WaitUntilGone("Connection error");
  WaitUntil(
      "the next prize", [&] { return BackendBalance("chip") > chips; }, 30s);
  EXPECT_EQ(BackendBalance("chip") - chips, reported);

  // The shared sandbox takes the largest prize of the machine's table, the jackpot of its last level, and no more.
  std::int64_t largest = 0;
  for (const VizizarododEzoveveTierData& tier : Service<IVizizarododEzoveveModel>().TierData()) {
    for (int prize = 0; prize <= IVizizarododEzoveveModel::JackpotPrizeIndex; ++prize) {
      largest = std::max(largest, MachinePrize(tier, prize));
    }
  }
  std::vector<std::int64_t> answers;
  for (const std::int64_t credit : {largest, largest + 1}) {
    Service<IBalanceService>().UpdateBalanceAsync({.Increment = credit, .AutoLogout = false},
                                                  [&](std::int64_t balance) { answers.push_back(balance); });
    WaitUntil("the answer", [&] { return answers.size() == (credit == largest ? 1u : 2u); });
  }
  EXPECT_EQ(answers, (std::vector<std::int64_t>{chips + reported + largest, -1}));
  EXPECT_EQ(BackendBalance("chip"), chips + reported + largest);
  EXPECT_FALSE(Shows("Connection error"));
}

}  // namespace
}  // namespace vorlix
