// The shop: opened from the dashboard, a pack bought, cancelled and declined, and purchases cut short at every step.
#include "modules/catalogue/CatalogueProducts.h"
#include "ostrel/purchases/IPurchaseService.h"
#include "ostrel/store/IStoreService.h"
#include "platform/storage/Files.h"
#include "platform/vendors/billing/LocalBilling.h"
#include "platform/vendors/messaging/MessagingKit.h"
#include "tests/journeys/GameTest.h"

namespace vorlix {
namespace {

class ShopJourney : public GameTest {
protected:
  void SetUp() override { ReachDashboard(); }

  void OpenChipsTab() {
    Click("ShopButton");
    Click("ChipsTab");
    WaitFor("ChipsTile0");
  }

  StoreProductPtr Product(const std::string& sku) {
    StoreProductPtr found;
    Service<IStoreService>().GetStoreProducts(
        [&](const StoreProducts& products) {
          for (const auto& product : products)
            if (product->Sku() == sku) found = product;
        },
        {});
    WaitUntil("the catalogue", [&] { return found != nullptr; });
    return found;
  }

  /// Its price is on its buy button.
  void BuyFirstChipsPack() { Click("$0.99"); }

  /// The message of a failed purchase is up, with the tabs and the packs still there to take.
  void ExpectPurchaseMessage(const std::string& title, const std::string& text) {
    WaitFor(title);
    EXPECT_TRUE(Shows("PurchaseMessage/" + text)) << title;
    EXPECT_TRUE(CanClick("ChipsTile0/$0.99")) << title;
    EXPECT_TRUE(CanClick("GoldTab")) << title;
  }

  /// A pack of gold paid for and kept pending, as the kit keeps it, to be handed over at the next start.
  void LeavePendingGoldPayment() {
    Service<LocalBilling>().Script({LocalBilling::Outcome::Pay});
    FailRequests("/orders/verify", {Fault::Kind::NoAnswer}, 1);
    bool ended = false;
    Service<IPurchaseService>().PurchaseItem(Product("kstGoldSku1"), [&](const PurchaseStatusInfo& info) {
      ended |= info.PurchaseStatus >= PurchaseStatus::Completed;
    });
    WaitUntil("the purchase to end", [&] { return ended; });
    ASSERT_EQ(Service<LocalBilling>().PendingPayments().size(), 1u);
  }

  /// Starts the game again and goes the way in until the player is told of a refused payment, which waits for its OK.
  void StartToldOfARefusedPayment() {
    Quit();
    Launch();
    WaitUntil(
        "the word of a refused payment",
        [&] {
          if (Shows("Payment not verified")) return true;
          for (const char* const way : {"ContinueButton", "CollectDailyBonusButton", "InAppMessageButton1"}) {
            if (CanClick(way)) Click(way);
          }
          return false;
        },
        120s);
  }
};

TEST_F(ShopJourney, APackBoughtFromTheDashboardRaisesTheBalance) {
  const std::int64_t before = BackendBalance("chip");
  OpenChipsTab();
  Run(1s);
  Snapshot("shop-chips");
  Click("GoldTab");
  WaitFor("GoldTile0");
  Run(1s);
  Snapshot("shop-gold");
  Click("ChipsTab");

  BuyFirstChipsPack();
  WaitFor("PaymentPay");
  Snapshot("shop-payment-sheet");
  Click("PaymentPay");
  WaitFor("Reloaded!");
  Run(1s);
  Snapshot("shop-reloaded");
  Click("OK");
  WaitUntil("the chips to arrive", [&] { return BackendBalance("chip") > before; });
  WaitForShownBalance("chip");
  EXPECT_TRUE(Service<LocalBilling>().PendingPayments().empty());
  EXPECT_FALSE(Shows("ShopScreen"));
}

TEST_F(ShopJourney, ACancelledOrDeclinedPaymentTakesNothingAndLeavesTheShopOpen) {
  const std::int64_t before = BackendBalance("chip");
  OpenChipsTab();
  BuyFirstChipsPack();
  Click("PaymentCancel");
  WaitUntilGone("PaymentCancel");
  WaitUntil("the tiles to return", [&] { return CanClick("$0.99"); });

  BuyFirstChipsPack();
  Click("PaymentDecline");
  ExpectPurchaseMessage("Purchase failed", "No money was taken. You can try again.");
  Run(1s);
  Snapshot("shop-purchase-failed");
  Click("PurchaseMessageButton");
  WaitUntil("the tiles to return", [&] { return CanClick("$0.99"); });
  Run(1s);
  EXPECT_EQ(BackendBalance("chip"), before);
  EXPECT_TRUE(Service<LocalBilling>().PendingPayments().empty());
}

TEST_F(ShopJourney, APaymentThatWaitsForItsVerificationIsNotCalledUntakenAndIsCreditedLater) {
  const std::int64_t before = BackendBalance("chip");
  OpenChipsTab();
  BuyFirstChipsPack();
  // The backend is down: every try of the request fails.
  FailRequests("/orders/verify", {Fault::Kind::Answer, {.Status = 503, .Body = R"({"code":503,"message":"Down"})"}}, 4);
  Click("PaymentPay");
  ExpectPurchaseMessage(
      "Payment received",
      "We could not verify your payment yet. It is kept, and your pack is credited as soon as it is verified.");
  EXPECT_FALSE(Shows("No money was taken. You can try again."));
  Run(1s);
  Snapshot("shop-payment-awaits-verification");
  Click("PurchaseMessageButton");
  WaitUntil("the tiles to return", [&] { return CanClick("$0.99"); });
  EXPECT_EQ(BackendBalance("chip"), before);
  EXPECT_FALSE(Service<LocalBilling>().PendingPayments().empty());

  // What the panel said holds: the store hands the payment over at the next start, and it is credited once.
  Quit();
  ReachDashboard();
  WaitUntil("the payment to be verified", [&] { return Service<LocalBilling>().PendingPayments().empty(); });
  WaitUntil("the chips to arrive", [&] { return BackendBalance("chip") > before; });
}

TEST_F(ShopJourney, APaymentRefusedForGoodIsClosedAndThePlayerIsToldThatNothingWasCredited) {
  const std::int64_t before = BackendBalance("chip");
  OpenChipsTab();
  BuyFirstChipsPack();
  // As the verification route refuses a receipt that the store did not sign.
  FailRequests("/orders/verify",
               {Fault::Kind::Answer,
                {.Status = 409, .Body = R"({"code":300010,"message":"The store did not sign this receipt"})"}},
               1);
  Click("PaymentPay");
  ExpectPurchaseMessage("Payment not verified",
                        "This payment could not be verified, so nothing was credited for it. It has been closed.");
  EXPECT_FALSE(Shows("Payment received"));
  Run(1s);
  Snapshot("shop-payment-refused");
  EXPECT_TRUE(Service<LocalBilling>().PendingPayments().empty());
  EXPECT_EQ(Service<LocalBilling>().VoidedPayments().size(), 1u) << "refused, the payment is voided, not kept";
  Click("PurchaseMessageButton");
  WaitUntil("the tiles to return", [&] { return CanClick("$0.99"); });

  // Closed for good: the next start neither hands it over nor tells of it again.
  Quit();
  ReachDashboard();
  Run(3s);
  EXPECT_TRUE(Requests("/orders/verify").size() == 1);
  EXPECT_FALSE(Shows("Payment not verified"));
  EXPECT_EQ(BackendBalance("chip"), before);
}

// An answer that is not the verification's own refusal cannot tell that the payment will never pass.
TEST_F(ShopJourney, APaymentAnsweredByAnythingButTheVerificationsRefusalIsKeptAndCreditedLater) {
  struct Answer {
    const char* Name;
    HttpResponse Response;
  };
  const std::vector<Answer> answers{
      {"the host's own refusal", {.Status = 400, .Body = R"({"code":400,"message":"The request is malformed"})"}},
      {"a route that does not exist",
       {.Status = 404,
        .Body = R"({"code":404,"message":"There is no operation POST /sandbox/store/v1/orders/verify"})"}},
      {"a conflict of a proxy's", {.Status = 409, .Body = R"({"code":409,"message":"Conflict"})"}},
      {"an unreadable entity", {.Status = 422, .Body = "Unprocessable Entity"}},
  };
  for (const Answer& answer : answers) {
    SCOPED_TRACE(answer.Name);
    const std::int64_t before = BackendBalance("chip");
    OpenChipsTab();
    BuyFirstChipsPack();
    FailRequests("/orders/verify", {Fault::Kind::Answer, answer.Response}, 1);
    Click("PaymentPay");
    ExpectPurchaseMessage(
        "Payment received",
        "We could not verify your payment yet. It is kept, and your pack is credited as soon as it is verified.");
    EXPECT_FALSE(Shows("Payment not verified"));
    EXPECT_EQ(Service<LocalBilling>().PendingPayments().size(), 1u);
    EXPECT_TRUE(Service<LocalBilling>().VoidedPayments().empty());
    EXPECT_EQ(BackendBalance("chip"), before);

    Quit();
    ReachDashboard();
    WaitUntil("the payment to be verified", [&] { return Service<LocalBilling>().PendingPayments().empty(); });
    WaitUntil("the chips to arrive", [&] { return BackendBalance("chip") > before; });
    EXPECT_TRUE(Service<LocalBilling>().VoidedPayments().empty());
    WaitForShownBalance("chip");
  }
}

TEST_F(ShopJourney, WithoutASigningKeyNoPaymentBeginsAndThePlayerIsToldWhy) {
  Quit();
  settings = settings.With(Settings(Json{{"billing", {{"signingKey", ""}}}}));
  ReachDashboard();
  OpenChipsTab();
  BuyFirstChipsPack();
  ExpectPurchaseMessage("Purchases are off",
                        "The store has no key to sign payments with, so no purchase can begin. No money was taken.");
  EXPECT_FALSE(Shows("PaymentPay"));
  EXPECT_TRUE(Requests("/orders/start").empty());
  Run(1s);
  Snapshot("shop-no-signing-key");
}

TEST_F(ShopJourney, ThePromotionShowsItsBannerAndBadgesUntilItEndsOnTime) {
  OpenChipsTab();
  WaitFor("PromotionBanner");
  EXPECT_EQ(TextOf("ChipsTile0/PromoBadge"), "2X Chips!");
  EXPECT_FALSE(Shows("PickAmount"));
  // It doubles chips: the gold tab has no banner of it, and its prices read as the chips' do.
  Click("GoldTab");
  WaitFor("GoldTile0");
  EXPECT_FALSE(Shows("PromotionBanner"));
  EXPECT_TRUE(Shows("PickAmount"));
  EXPECT_TRUE(CanClick("GoldTile0/$0.99"));
  EXPECT_TRUE(CanClick("GoldTile1/$4.99"));
  Run(1s);
  Snapshot("shop-gold-during-promotion");
  Click("ChipsTab");
  WaitFor("PromotionBanner");

  // The sandbox runs it for the player's first three days.
  Skip(72h - 1min);
  Run(1s);
  EXPECT_TRUE(Shows("PromotionBanner"));
  Run(61s);
  WaitFor("The promotion has ended");
  Snapshot("shop-promotion-ended");
  EXPECT_FALSE(Shows("PromotionBanner"));
  EXPECT_TRUE(Shows("PickAmount"));
  // Its way out leaves the shop, whose next opening shows the packs as they are now.
  Click("ShopStateButton");
  WaitUntilGone("ShopScreen");
  OpenChipsTab();
  Run(1s);
  EXPECT_FALSE(Shows("PromoBadge"));
  EXPECT_FALSE(Shows("PromotionBanner"));
}

TEST_F(ShopJourney, TheBalancesPlusOpensTheShopOnTheirTabAndTheOtherTabStaysAChoice) {
  const auto toggleSounds = [&] { return std::ranges::count(audio.played, "ui_toggle"); };
  const auto before = toggleSounds();
  Click("TopUpGold");
  WaitFor("GoldTile0");
  EXPECT_FALSE(Shows("ChipsTile0"));
  // Open already, the shop changes its tab in place, and each change of tab is heard once; opening it is not, and
  // nor is a click on the tab that is shown.
  Run(0.5s);
  EXPECT_EQ(toggleSounds(), before);
  Click("TopUpChips");
  WaitFor("ChipsTile0");
  EXPECT_FALSE(Shows("GoldTile0"));
  Run(0.5s);
  EXPECT_EQ(toggleSounds(), before + 1);
  Click("ChipsTab");
  Run(0.5s);
  EXPECT_EQ(toggleSounds(), before + 1);
  Click("GoldTab");
  WaitFor("GoldTile0");
  Run(0.5s);
  EXPECT_EQ(toggleSounds(), before + 2);
  Click("CloseShop");
  WaitUntilGone("ShopScreen");
  Click("TopUpGold");
  WaitFor("GoldTile0");
}

TEST_F(ShopJourney, ALinkToTheShopThatNamesNoTabOpensItOnTheTabThatThePlayerLastChose) {
  OpenChipsTab();
  Click("CloseShop");
  WaitUntilGone("ShopScreen");
  Service<LocalMessagingKit>().OpenPush({{"_sd", R"({"Type":"OpenStore"})"}});
  WaitFor("ChipsTile0");
  EXPECT_FALSE(Shows("GoldTile0"));

  // Open already, the shop stays on its tab too.
  Service<LocalMessagingKit>().OpenPush({{"_sd", R"({"Type":"OpenStore","Value":""})"}});
  Run(1s);
  EXPECT_TRUE(Shows("ChipsTile0"));
  EXPECT_FALSE(Shows("GoldTile0"));
}

TEST_F(ShopJourney, ABonusCodeTypedInTheShopIsRedeemedOnce) {
  const std::int64_t before = BackendBalance("chip");
  OpenChipsTab();
  // Only a player with a linked account hears that the packs are kept safe.
  EXPECT_FALSE(Shows("LinkedAccountDeal"));
  Click("EnterBonusButton");
  Type("BonusCodeInput", " welcome ");
  Run(1s);
  Snapshot("shop-bonus-code");
  Click("BonusCodeDone");
  WaitFor("Gift redeemed!");
  Click("OK");
  WaitForShownBalance("chip");
  EXPECT_EQ(BackendBalance("chip"), before + 250'000);

  Click("EnterBonusButton");
  Type("BonusCodeInput", "WELCOME");
  Click("BonusCodeDone");
  WaitFor("That code is not valid, or has already been redeemed.");
  Click("OK");
  // An empty code, the close button and the back key ask nothing.
  Click("EnterBonusButton");
  Click("BonusCodeDone");
  WaitUntilGone("BonusCodeInput");
  Click("EnterBonusButton");
  Type("BonusCodeInput", "WELCOME");
  PressBack();
  WaitUntilGone("BonusCodeInput");
  Click("EnterBonusButton");
  Type("BonusCodeInput", "WELCOME");
  Click("CloseButton");
  Run(2s);
  EXPECT_FALSE(Shows("That code is not valid, or has already been redeemed."));
  EXPECT_EQ(BackendBalance("chip"), before + 250'000);
  EXPECT_TRUE(Shows("ChipsTile0"));
}

TEST_F(ShopJourney, APlayerWithALinkedAccountIsToldThatThePacksAreSafe) {
  Click("UpgradeButton");
  Click("SocialAccept");
  WaitForState(KSTState::RESTART);
  ReachDashboard();
  OpenChipsTab();
  WaitFor("LinkedAccountDeal");
  Run(1s);
  Snapshot("shop-linked-account");
}

/// A purchase cut short at one step, and then the game started again.
struct Interruption {
  std::string Name;
  std::string Path;
  Fault::Kind Kind;
  bool Paid;
  /// Quits while the request hangs, in place of waiting for its end.
  bool Restart = false;
};

TEST_F(ShopJourney, APurchaseCutShortAtAnyStepIsCreditedOnceIfPaidAndNeverIfNot) {
  const std::vector<Interruption> cases{
      {"order start lost", "/orders/start", Fault::Kind::AnswerLost, false},
      {"backend down at the start", "/orders/start", Fault::Kind::NoAnswer, false},
      {"verification lost", "/orders/verify", Fault::Kind::AnswerLost, true},
      {"backend down at the verification", "/orders/verify", Fault::Kind::NoAnswer, true},
      {"restarted during the verification", "/orders/verify", Fault::Kind::Stall, true, true},
      {"declined, cancellation lost", "/cancel", Fault::Kind::AnswerLost, false},
  };
  constexpr std::int64_t PackOfGold = 10;
  for (const Interruption& cut : cases) {
    SCOPED_TRACE(cut.Name);
    const std::int64_t before = BackendBalance("gold");
    const StoreProductPtr pack = Product("kstGoldSku1");

    Service<LocalBilling>().Script(
        {cut.Path == "/cancel" ? LocalBilling::Outcome::Decline : LocalBilling::Outcome::Pay});
    FailRequests(cut.Path, {cut.Kind}, 1);
    std::vector<PurchaseStatus> reports;
    Service<IPurchaseService>().PurchaseItem(
        pack, [&](const PurchaseStatusInfo& info) { reports.push_back(info.PurchaseStatus); });
    if (cut.Restart) {
      WaitUntil("the payment", [&] { return !Service<LocalBilling>().PendingPayments().empty(); });
      Run(0.5s);
    } else {
      WaitUntil("the purchase to end", [&] { return !reports.empty() && reports.back() >= PurchaseStatus::Completed; });
      Run(1s);
    }

    Quit();
    ReachDashboard();
    WaitUntil("the payment to be closed", [&] { return Service<LocalBilling>().PendingPayments().empty(); });
    Run(1s);
    EXPECT_EQ(BackendBalance("gold") - before, cut.Paid ? PackOfGold : 0);
  }
}

/// How a payment kept pending comes to be one that the backend can never verify.
struct Unverifiable {
  std::string Name;
  std::function<void(GameDriver&)> Spoil;
};

TEST_F(ShopJourney, APaymentThatCanNeverBeVerifiedIsClosedAtTheNextStartAndThePlayerIsToldSo) {
  const auto rewrite = [](GameDriver& game, const std::function<void(Json&)>& change) {
    Preferences& kept = game.Service<Preferences>();
    Json payments = Json::parse(kept.GetString("billing.pending"));
    for (Json& payment : payments) change(payment);
    kept.SetString("billing.pending", payments.dump());
    kept.Save();
    game.Quit();
  };
  const std::vector<Unverifiable> cases{
      {"signed by no key", [&](GameDriver& game) { rewrite(game, [](Json& payment) { payment.erase("signature"); }); }},
      {"left by an older build",
       [&](GameDriver& game) {
         rewrite(game, [](Json& payment) {
           payment.erase("signature");
           payment.erase("orderId");
         });
       }},
      {"signed with a key pair since changed",
       [](GameDriver& game) {
         game.Quit();
         game.StopSandbox();
         const std::filesystem::path file = game.sandboxOptions.DataFolder / "secrets.json";
         Json secrets = Json::parse(files::Read(file).value());
         secrets.erase("storeSigningKey");
         secrets.erase("storePublicKey");
         files::Write(file, secrets.dump());
         game.StartSandbox();
       }},
  };
  for (const Unverifiable& payment : cases) {
    SCOPED_TRACE(payment.Name);
    const std::int64_t before = BackendBalance("gold");
    LeavePendingGoldPayment();
    payment.Spoil(*this);
    StartToldOfARefusedPayment();
    EXPECT_TRUE(
        Shows("A payment for Pinch of Gold could not be verified, so nothing was credited for it. It has been "
              "closed."));
    Click("OK");
    ReachDashboard();
    EXPECT_TRUE(Service<LocalBilling>().PendingPayments().empty());
    EXPECT_EQ(BackendBalance("gold"), before);
  }
}

TEST_F(ShopJourney, APaymentAlteredOrMadeUpInThePreferencesIsNeverCredited) {
  constexpr std::int64_t PackOfGold = 10;
  const std::int64_t before = BackendBalance("gold");
  const StoreProductPtr pack = Product("kstGoldSku1");
  // Paid, and kept pending: the verification finds no backend.
  Service<LocalBilling>().Script({LocalBilling::Outcome::Pay});
  FailRequests("/orders/verify", {Fault::Kind::NoAnswer}, 1);
  bool ended = false;
  Service<IPurchaseService>().PurchaseItem(
      pack, [&](const PurchaseStatusInfo& info) { ended |= info.PurchaseStatus >= PurchaseStatus::Completed; });
  WaitUntil("the purchase to end", [&] { return ended; });

  Preferences& kept = Service<Preferences>();
  const Json genuine = Json::parse(kept.GetString("billing.pending")).at(0);
  const auto altered = [&](const char* key, const std::string& value) {
    Json payment = genuine;
    payment[key] = value;
    return payment;
  };
  Json unsigned_ = altered("transactionId", "local.unsigned");
  unsigned_.erase("signature");
  const Json forged = Json::array({altered("sku", "kstGoldSku7"), altered("transactionId", "local.again"),
                                   altered("orderId", "order-of-another"), altered("signature", "AAAA"), unsigned_});
  kept.SetString("billing.pending", forged.dump());
  kept.Save();
  // Refused for good, each is closed, and the player is told once.
  StartToldOfARefusedPayment();
  EXPECT_TRUE(
      Shows("A payment for 20 Gold Drops could not be verified, so nothing was credited for it. It has been "
            "closed."));
  Run(1s);
  Snapshot("dashboard-payment-refused");
  Click("OK");
  ReachDashboard();
  Run(3s);
  EXPECT_FALSE(Shows("Payment not verified"));
  EXPECT_EQ(BackendBalance("gold"), before);
  EXPECT_TRUE(Service<LocalBilling>().PendingPayments().empty());

  Service<Preferences>().SetString("billing.pending", Json::array({genuine}).dump());
  Service<Preferences>().Save();
  Quit();
  ReachDashboard();
  WaitUntil("the payment to be closed", [&] { return Service<LocalBilling>().PendingPayments().empty(); });
  EXPECT_EQ(BackendBalance("gold") - before, PackOfGold);
}

}  // namespace
}  // namespace vorlix
