/*
 * Runs the store service against a scripted backend to test its requests, its mapping of answers
 * and its handling of failures. A test scripts an answer with `Reply`, calls one operation, lets
 * `Step` run, and then reads what the callbacks captured, the log, or the URLs and bodies in
 * `backend.requests`. Requests stay there in sending order, so later checks index them or compare
 * their count. Callbacks share `outcome`, which a test resets before a further operation whose
 * result it checks, or an old result could pass for a new one.
 */
#include "dorrix/core/tests/ScriptedBackend.h"
#include "ostrel/authentication/tests/FakeSession.h"
#include "ostrel/backend/DORRIXTools.h"
#include "ostrel/store/DefaultStoreService.h"
#include "platform/crypto/Crypto.h"

namespace vorlix {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Each oddity tests one mapping rule. The current amount is a number and the original one a
// string, a foreign hook stands before two promotion hooks of which only the first counts, and the
// first price spells its type in lower case.
constexpr char Product[] = R"({"_id": "gold1", "name": "Gold", "type": "SIMPLE",
  "attributeSet": {"_id": "MobileShopAttributes", "attributes": {"balanceType": "gold", "balanceAmount": 20}},
  "_originalDoc": {"attributeSet": {"attributes": {"balanceAmount": "10"}}},
  "_hooks": [{"service": "other", "relatedIds": ["x"]}, {"service": "dorrix-promotion", "relatedIds": ["double"]},
             {"service": "dorrix-promotion", "relatedIds": ["late"]}],
  "storeIds": [{"id": "g.1", "store": "GOOGLE_PLAY"}],
  "prices": [{"currencyType": "real", "currencyCode": "USD", "amount": 0.99},
             {"currencyType": "REAL", "currencyCode": "EUR", "amount": 1.09}]})";

class DefaultStoreServiceTest : public PlatformTest {
protected:
  /// What the operation called back, or "nothing".
  std::string outcome = "nothing";

  dorrix::ScriptedBackend backend{*this};
  DORRIXTools tools;
  FakeSession authentication;
  // Declared last because it is built from the three members above, which C++ initialises in
  // declaration order and destroys in reverse.
  DefaultStoreService service{backend.context, tools, authentication};
};

TEST_F(DefaultStoreServiceTest, AProductBecomesACurrencyPackWithItsFirstPromotionHookAndFirstPrice) {
  backend.Reply(200, std::string("[") + Product + "]");
  StoreProducts products;
  service.GetStoreProductsByCategoryAsync("chips", [&](const StoreProducts& got) { products = got; }, {});
  Step(3);
  EXPECT_THAT(backend.requests[0].Url, testing::EndsWith("/qa/store/v1/category/chips/products"));
  ASSERT_EQ(products.size(), 1u);
  const auto pack = std::dynamic_pointer_cast<VirtualCurrencyProduct>(products[0]);
  ASSERT_TRUE(pack);
  EXPECT_EQ(pack->BalanceAmount(), 20);
  // The 10 comes from the text "10" under `_originalDoc`, the 20 above from the promoted record
  // itself.
  EXPECT_EQ(pack->OriginalData()->TokensAmount, 10);
  EXPECT_THAT(pack->PromoData()->PromotionsApplied, ElementsAre("double"));
  EXPECT_EQ(pack->StoreIds()[0].NativeStore, "GooglePlay");
  // Only "REAL" exactly is money.
  EXPECT_EQ(pack->Price()->currencyType, ProductPrice::CurrencyType::VIRTUAL);
  EXPECT_EQ(pack->Price()->currencyCode, "USD");
}

TEST_F(DefaultStoreServiceTest, OrdersNameTheirPlatformAndAReceiptIsSentInBase64) {
  backend.Reply(201, R"({"_id": "order-1"})");
  service.StartOrderAsync("avatar", "chip", true, [&](const std::string& id) { outcome = id; }, {});
  Step(3);
  EXPECT_EQ(outcome, "order-1");
  // The virtual flag decides this name, not the device; the real order below gets the name for a
  // desktop.
  EXPECT_THAT(backend.requests[0].Body, HasSubstr(R"("platform":"dorrix")"));

  // No answer is scripted and both callbacks are absent, as only the body sent matters here.
  service.StartOrderAsync("gold1", "USD", false, {}, {});
  Step(3);
  EXPECT_THAT(backend.requests[1].Body, HasSubstr(R"("platform":"test")"));

  service.FinishOrderAsync(R"({"sku":"gold1"})", "order-1", "USD", false, {}, {});
  Step(3);
  EXPECT_THAT(backend.requests[2].Body, HasSubstr(crypto::ToBase64(R"({"sku":"gold1"})")));
  EXPECT_THAT(backend.requests[2].Body, HasSubstr(R"("orderId":"order-1")"));
}

TEST_F(DefaultStoreServiceTest, RefusedVerificationsAndCancellationsAnswerFalseAndOtherFailuresCallTheError) {
  struct Case {
    int Status;
    bool Verify;
    std::string Outcome;
    std::string Log;
    std::string Body = R"({"code": 1, "message": "no"})";
  };
  constexpr char NotVerified[] =
      "DefaultStoreService::InternalVerifyOrder - The order is not verified. Check response - ";
  // Two rows answer 409 to a verification and end differently, so the status alone does not make a
  // refusal final. Cancelling has no error callback, which is why its failures read "false" and
  // only the log tells them apart.
  const std::vector<Case> cases{
      // Only the verification's own refusal is for good; a host, a wrong route or a failing backend may pass it later.
      {409, true, "false", "DefaultStoreService::InternalVerifyOrder - The receipt was refused for good.",
       R"({"code": 300010, "message": "The store did not sign this receipt"})"},
      {409, true, "error", NotVerified, R"({"code": 409, "message": "Conflict"})"},
      {400, true, "error", NotVerified, R"({"code": 400, "message": "The request is malformed"})"},
      {404, true, "error", NotVerified, R"({"code": 404, "message": "There is no operation POST /orders/verify"})"},
      {422, true, "error", NotVerified},
      {403, true, "error", NotVerified},
      {404, false, "false", "DefaultStoreService::CancelOrderAsync - The order is not found."},
      {409, false, "false",
       "DefaultStoreService::CancelOrderAsync - The order is not in 'pending' or 'payment pending' state."},
      {400, false, "false", "DefaultStoreService::CancelOrderAsync - The order is not cancelled. Check response - "},
      {200, true, "true", "DefaultStoreService::InternalVerifyOrder - Successfully verified order"},
  };
  for (const Case& answer : cases) {
    outcome = "nothing";
    // Several rows share one log text, so each row looks for one entry more than before, not for a
    // total.
    const int logged = TestLog::Count(answer.Log);
    backend.Reply(answer.Status, answer.Body);
    const auto result = [this](bool done) { outcome = done ? "true" : "false"; };
    if (answer.Verify) {
      service.FinishOrderAsync("receipt", "o", "USD", false, result, [this] { outcome = "error"; });
    } else {
      service.CancelOrderAsync("o", result, "UserCancelled");
    }
    Step(3);
    EXPECT_EQ(outcome, answer.Outcome) << answer.Log;
    EXPECT_EQ(TestLog::Count(answer.Log), logged + 1) << answer.Log;
  }
}

TEST_F(DefaultStoreServiceTest, ASuccessWithoutItsModelOrALostSessionIsNoSuccess) {
  // No answer is scripted for this call, so the error callback gets an empty message.
  service.GetProductBySkuAsync(
      "gold1", [&](const StoreProductPtr&) { outcome = "product"; },
      [&](const std::string& message) { outcome = "error '" + message + "'"; });
  Step(3);
  EXPECT_EQ(outcome, "error ''");

  outcome = "nothing";
  // The status says success, but the body has no `_id` to hand back, so the order counts as
  // failed.
  backend.Reply(201, "{}");
  service.StartOrderAsync(
      "gold1", "USD", false, [&](const std::string&) { outcome = "order"; }, [&] { outcome = "error"; });
  Step(3);
  EXPECT_EQ(outcome, "error");

  // The player is logged out instead, and nobody hears back.
  outcome = "nothing";
  backend.Reply(401, R"({"code": 200010, "message": "invalid session"})");
  service.GetStoreProducts([&](const StoreProducts&) { outcome = "products"; }, [&] { outcome = "error"; });
  Step(3);
  EXPECT_EQ(outcome, "nothing");

  authentication.loggedIn = false;
  // The throw has to come before any request goes out, so the count is taken first and compared
  // after.
  const std::size_t sent = backend.requests.size();
  EXPECT_THROW(service.GetStoreProducts({}, {}), std::logic_error);
  EXPECT_EQ(backend.requests.size(), sent);
}

TEST_F(DefaultStoreServiceTest, AnInventoryItemIsAProductOwnedAtNoPrice) {
  // The record has no price and no store ids; the price of 0 chips checked below is supplied by
  // the service.
  backend.Reply(200, R"({"data": [{"productId": "look1", "name": "Look",
                                   "attributeSet": {"_id": "MobileAvatarAttributes", "attributes": {}}}]})");
  StoreProducts owned;
  service.GetInventory({{"query", "{}"}}, [&](const StoreProducts& got) { owned = got; }, {});
  Step(3);
  ASSERT_EQ(owned.size(), 1u);
  EXPECT_EQ(owned[0]->Sku(), "look1");
  EXPECT_EQ(owned[0]->Price()->currencyCode, "chip");
  EXPECT_EQ(owned[0]->Price()->amount, 0);
  EXPECT_TRUE(owned[0]->StoreIds().empty());

  const std::size_t sent = backend.requests.size();
  // Without "query" the operation ends silently, so either callback fails the test if it runs.
  service.GetInventory(
      {}, [&](const StoreProducts&) { ADD_FAILURE(); }, [] { ADD_FAILURE(); });
  Step(3);
  EXPECT_EQ(backend.requests.size(), sent);
}

}  // namespace
}  // namespace vorlix
