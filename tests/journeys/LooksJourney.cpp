// The looks shop: a look bought with chips and worn, and a look that first needs a pack of gold.
#include "modules/account/KstUser.h"
#include "ostrel/authentication/User.h"
#include "platform/vendors/billing/LocalBilling.h"
#include "tests/journeys/GameTest.h"

namespace vorlix {
namespace {

class LooksJourney : public GameTest {
protected:
  void SetUp() override { ReachDashboard(); }

  void OpenLooks() {
    Click("FreshLooksButton");
    WaitFor("SelectLook");
    WaitFor("\"Rookie\"");
  }

  /// Steps the carousel by whole cards until the look of that name is in the middle.
  void TurnTo(const std::string& name, int direction) {
    const std::string shown = "\"" + name + "\"";
    for (int turns = 0; turns < 12 && TextOf("LookName") != shown; ++turns) {
      Click(direction > 0 ? "NextLook" : "PreviousLook");
      Run(1s);
    }
    ASSERT_EQ(TextOf("LookName"), shown);
  }

  std::string WornAvatar() { return sandbox->BackDoor().Profile(UserId()).value("avatar", ""); }
};

TEST_F(LooksJourney, ALookBoughtWithChipsIsWornAtOnce) {
  const std::int64_t before = BackendBalance("chip");
  OpenLooks();
  Run(1s);
  Snapshot("fresh-looks");
  TurnTo("Captain", +1);
  Snapshot("fresh-looks-captain");
  Click("SelectLook");
  WaitFor("Purchase product");
  Click("Purchase");
  WaitFor("The avatar Captain is yours!");
  Click("OK");
  WaitUntilGone("FreshLooksScreen");
  EXPECT_EQ(WornAvatar(), "avatar_05");
  EXPECT_EQ(BackendBalance("chip"), before - 250000);
  const auto& me = dynamic_cast<const IKstUser&>(Service<IUserModel>().User());
  EXPECT_EQ(me.Avatar(), "avatar_05");

  // Now owned, and worn: the shop opens on it, and wearing the first look again costs nothing.
  Click("FreshLooksButton");
  WaitFor("\"Captain\"");
  EXPECT_TRUE(Shows("OWNED"));
  TurnTo("Rookie", -1);
  Click("SelectLook");
  WaitUntilGone("FreshLooksScreen");
  EXPECT_EQ(WornAvatar(), "avatar_01");
  EXPECT_EQ(BackendBalance("chip"), before - 250000);
}

TEST_F(LooksJourney, AFreeLookIsTakenWithoutAQuestionAndWornAtOnce) {
  const std::int64_t chips = BackendBalance("chip");
  OpenLooks();
  TurnTo("Dolly", +1);
  EXPECT_TRUE(Shows("FREE"));
  Click("SelectLook");
  WaitUntilGone("FreshLooksScreen");
  EXPECT_FALSE(Shows("Purchase product"));
  EXPECT_EQ(WornAvatar(), "avatar_02");
  EXPECT_EQ(BackendBalance("chip"), chips);

  // Now owned: the shop says so.
  Click("FreshLooksButton");
  WaitFor("\"Dolly\"");
  EXPECT_TRUE(Shows("OWNED"));
}

TEST_F(LooksJourney, TooLittleGoldOffersAPackFirstAndThenTheLook) {
  ASSERT_EQ(BackendBalance("gold"), 10);
  OpenLooks();
  TurnTo("Starlet", -1);
  Click("SelectLook");
  // First what is missing, and only then the cheapest pack that covers it.
  WaitFor("Not enough gold");
  EXPECT_TRUE(Shows("\"Starlet\" costs 25 gold and you have 10: you need 15 more gold."));
  EXPECT_FALSE(Shows("Purchase product"));
  Run(1s);
  Snapshot("fresh-looks-short-of-gold");
  Click("GET GOLD");
  WaitFor("Purchase product");
  Snapshot("fresh-looks-pack-offer");
  Click("Purchase");
  WaitFor("PaymentPay");
  Click("PaymentPay");
  WaitFor("Now get that avatar!");
  Click("OK");
  WaitUntil("the gold to arrive", [&] { return BackendBalance("gold") >= 25; });
  const std::int64_t topped = BackendBalance("gold");
  WaitFor("Purchase product");
  Click("Purchase");
  WaitFor("The avatar Starlet is yours!");
  Click("OK");
  WaitUntilGone("FreshLooksScreen");
  EXPECT_EQ(WornAvatar(), "avatar_10");
  EXPECT_EQ(BackendBalance("gold"), topped - 25);
}

TEST_F(LooksJourney, APackPaymentRefusedForGoodIsToldPlainlyAndLeavesTheLooksAsTheyWere) {
  OpenLooks();
  TurnTo("Starlet", -1);
  Click("SelectLook");
  Click("GET GOLD");
  WaitFor("Purchase product");
  Click("Purchase");
  // As the verification route refuses a receipt for good.
  FailRequests("/orders/verify",
               {Fault::Kind::Answer,
                {.Status = 409, .Body = R"({"code":300010,"message":"The receipt does not pay for this order"})"}},
               1);
  Click("PaymentPay");
  WaitFor("Payment not verified");
  EXPECT_TRUE(Shows("This payment could not be verified, so nothing was credited for it. It has been closed."));
  Run(1s);
  Snapshot("fresh-looks-payment-refused");
  Click("OK");
  Run(1s);
  EXPECT_FALSE(Shows("Oops"));
  EXPECT_EQ(BackendBalance("gold"), 10);
  EXPECT_TRUE(Service<LocalBilling>().PendingPayments().empty());
  // The select button works again.
  Click("SelectLook");
  WaitFor("Not enough gold");
}

TEST_F(LooksJourney, ALookWithEnoughGoldToTheLastPieceIsBoughtDirectly) {
  OpenLooks();
  TurnTo("Tycoon", -1);
  Click("SelectLook");
  WaitFor("Purchase product");
  // A second tap while it asks, past the dialog, starts nothing more.
  QMetaObject::invokeMethod(Find("FreshLooksScreen"), "Select");
  Click("Purchase");
  WaitFor("The avatar Tycoon is yours!");
  Click("OK");
  WaitUntilGone("FreshLooksScreen");
  EXPECT_FALSE(Shows("Purchase product"));
  EXPECT_EQ(BackendBalance("gold"), 0);
  EXPECT_EQ(WornAvatar(), "avatar_09");
}

// The shop's controls as a player meets them, in a wide window and in a 4:3 one.

TEST_F(LooksJourney, NotEnoughGoldSaysSoAndNoPackIsOfferedUnasked) {
  OpenLooks();
  TurnTo("Empress", -1);
  Click("SelectLook");
  WaitFor("Not enough gold");
  EXPECT_TRUE(Shows("\"Empress\" costs 150 gold and you have 10: you need 140 more gold."));
  Click("NOT NOW");
  Run(1s);
  EXPECT_FALSE(Shows("Purchase product"));
  EXPECT_EQ(BackendBalance("gold"), 10);
  // Asked again, it says the same.
  Click("SelectLook");
  WaitFor("Not enough gold");
}

TEST_F(LooksJourney, TheArrowsLieClearOfTheCardsAndTheWornLookSaysSoOnItsButton) {
  OpenLooks();
  const auto boxOf = [](const QQuickItem& item) { return item.mapRectToScene(item.boundingRect()); };
  for (const auto& [width, height] : {std::pair{1280, 720}, std::pair{1024, 768}}) {
    Resize(width, height);
    Run(1s);
    Snapshot("fresh-looks-" + std::to_string(width));
    const QQuickItem& cards = *Find("FreshLooksScreen")->property("itemContainer").value<QQuickItem*>();
    for (const char* const arrow : {"PreviousLook", "NextLook"}) {
      for (const QQuickItem* const card : cards.childItems()) {
        if (card->isVisible() && card->width() > 100) {
          EXPECT_FALSE(boxOf(Get(arrow)).intersects(boxOf(*card))) << arrow << " at " << width << "x" << height;
        }
      }
      EXPECT_TRUE(CanClick(arrow)) << arrow;
    }
  }
  // The shop opens on the look worn, whose button says so and offers nothing.
  EXPECT_EQ(TextOf("SelectLook"), "Wearing");
  EXPECT_FALSE(CanClick("SelectLook"));
  Click("NextLook");
  Run(1s);
  EXPECT_EQ(TextOf("SelectLook"), "Select");
  Click("PreviousLook");
  Run(1s);
  EXPECT_EQ(TextOf("SelectLook"), "Wearing");
}

}  // namespace
}  // namespace vorlix
