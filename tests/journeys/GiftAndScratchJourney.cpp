// What the player is told about a gift code, and where a purchase left unmade from the scratch cards comes back to.
#include "tests/journeys/GameTest.h"

namespace vorlix {
namespace {

// Plays the gift code dialog and the scratch cards from the screen, and checks what they show and
// what the sandbox's balances hold. The fixture launches nothing by itself, so each test calls
// ReachDashboard before its first click. The gift tests type and redeem codes; the last test
// scratches a card, gives up two purchases and pays for a third, holding the prize label against
// the text read after scratching.
class GiftAndScratchJourney : public GameTest {
protected:
  // Rows lie 0.06 of the mask's height apart, or one brush radius if that is less, so neighbouring
  // strokes overlap. At 0.06 they run from 0.02 to 0.98 and then 1.04, which is clamped to 1.0 so
  // that the bottom edge is rubbed too. The radius must be above zero, or y never advances.
  void ScratchEverything() {
    QQuickItem& mask = Get<QQuickItem>("ScratchMask");
    const double reach = mask.property("brushRadius").toDouble() / mask.height();
    std::vector<QPointF> zigzag;
    for (double y = 0.02; y < 1.06; y += std::min(0.06, reach)) {
      zigzag.emplace_back(0.01, std::min(y, 1.0));
      zigzag.emplace_back(0.99, std::min(y, 1.0));
    }
    Drag(mask, zigzag);
  }

  // The label can also hold a text that starts with WIN UP TO, which is no result yet, so its
  // presence alone is not enough.
  bool ResultShown() { return Shows("ScratcherPrizeLabel") && !TextOf("ScratcherPrizeLabel").starts_with("WIN UP TO"); }
};

TEST_F(GiftAndScratchJourney, TheGiftCodesWordGoesAsThePlayerTypesAndACodeSaysWhatItGave) {
  ReachDashboard();
  Click("GiftCodeButton");
  for (const auto& [typed, told] : {std::pair{"", "Type the code of your gift."},
                                    std::pair{"NOSUCHGIFT", "That code is not valid, or has already been redeemed."}}) {
    SCOPED_TRACE(told);
    Type("GiftCodeField", typed);
    Click("RedeemGiftButton");
    WaitFor(std::string("GiftCodeMessage/") + told, 10s);
    Type("GiftCodeField", "S");
    EXPECT_FALSE(Shows(std::string("GiftCodeMessage/") + told));
  }

  const std::int64_t tickets = BackendBalance("scratcher");
  Type("GiftCodeField", "scratch3");
  Click("RedeemGiftButton");
  WaitFor("Gift redeemed!", 10s);
  EXPECT_TRUE(Shows("You got 3 scratch cards. Enjoy!"));
  EXPECT_EQ(BackendBalance("scratcher"), tickets + 3);
  Click("OK");

  Click("GiftCodeButton");
  Type("GiftCodeField", "WELCOME");
  Click("RedeemGiftButton");
  WaitFor("You got 250,000 chips. Enjoy!", 10s);
}

// The field has the keyboard as soon as the dialog opens, so the first keys typed are not lost, and Enter redeems.
TEST_F(GiftAndScratchJourney, TheGiftCodesFieldTakesTheKeysFromTheMomentItsDialogOpens) {
  ReachDashboard();
  Click("GiftCodeButton");
  WaitFor("GiftCodeField");
  TypeKeys("welc");
  Run(0.5s);
  TypeKeys("ome");
  EXPECT_EQ(Get<InputField>("GiftCodeField").Text(), "welcome");
  const std::int64_t chips = BackendBalance("chip");
  PressKey(Qt::Key_Return);
  WaitFor("You got 250,000 chips. Enjoy!", 10s);
  EXPECT_EQ(BackendBalance("chip"), chips + 250'000);
}

TEST_F(GiftAndScratchJourney, APurchaseCancelledOrDeclinedAfterTheLastCardComesBackToThatCard) {
  ReachDashboard();
  Click("ScratchersTile");
  WaitFor("TicketsLeft/1", 10s);
  ScratchEverything();
  WaitUntil(
      "the result", [&] { return ResultShown(); }, 10s);
  Run(3s);
  const std::string result = TextOf("ScratcherPrizeLabel");

  for (const char* const payment : {"PaymentCancel", "PaymentDecline"}) {
    SCOPED_TRACE(payment);
    Click("BuyScratchersButton");
    Click("Purchase");
    Click(payment);
    WaitUntil(
        "back at the card",
        [&] {
          // Closing the dialog is part of the poll, because it may come up at any step of the
          // wait.
          if (CanClick("OK")) Click("OK");
          return IsAtRest() && !Shows(payment) && !Shows("Purchase product");
        },
        10s);
    Run(1s);
    EXPECT_TRUE(ResultShown());
    EXPECT_EQ(TextOf("ScratcherPrizeLabel"), result);
    EXPECT_TRUE(CanClick("BuyScratchersButton"));
  }

  // The way out is still the player's own.
  Click("BuyScratchersButton");
  Click("Purchase");
  Click("PaymentPay");
  WaitFor("Your purchase is ready! Enjoy your scratchers!", 10s);
  Click("OK");
  WaitUntil(
      "a new card", [&] { return Shows("ScratchMask") && !ResultShown() && IsAtRest(); }, 10s);
}

}  // namespace
}  // namespace vorlix
