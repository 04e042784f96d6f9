// The catalogue, its promotion, and the ways in which an order can go.
#include "dorrix/promotions/DorrixPromotionsClient.h"
#include "dorrix/store/DorrixStoreClient.h"
#include "platform/crypto/Crypto.h"
#include "platform/storage/Files.h"
#include "tests/scenarios/backend/BackendTest.h"

namespace vorlix::dorrix {
namespace {

constexpr const char* ChipPack = "kstChipsSku1";
constexpr std::int64_t ChipsInThePack = 500'000;
constexpr const char* GoldPack = "kstGoldSku7";
constexpr const char* Look = "kstAvatarSku5";
constexpr std::int64_t PriceOfTheLook = 250'000;

// Each test drives the store as the player held in `me`, so swapping `me` is how a test acts for
// someone else. Payments run through Order, then Receipt signed with the billing key, then
// VerifyReceipt; purchases from the balance run through Order and Confirm.
class StoreTest : public BackendTest {
protected:
  // Returns the whole response, so a test can read the status of an order that is refused.
  auto TryOrder(const char* sku, const char* currency) {
    return Ask(store.postStartOrder, StoreV1OrderItemRequestModel{sku, currency, 1}, me.Token);
  }
  // Takes the id straight from the response's model, so it suits only orders that are expected to
  // be accepted; a refusal is tested through TryOrder.
  IdPath Order(const char* sku, const char* currency = "USD") { return {TryOrder(sku, currency).Model->_id}; }

  /// A receipt as the billing kit makes it, signed for the order that the game named when it paid.
  Json Receipt(const std::string& sku, const std::string& transaction, const std::string& order,
               const std::string& key) const {
    Json receipt{{"sku", sku}, {"transactionId", transaction}, {"orderId", order}};
    // The right side of the assignment is evaluated first, so the text that gets signed holds the
    // three fields and not yet a signature. Changing a field afterwards therefore no longer fits
    // the signature.
    receipt["signature"] = crypto::ToBase64(crypto::SignRsaSha256(key, receipt.dump()).value());
    return receipt;
  }
  /// 200, or the error's code: the route's own refusal of a payment for good is `Refused`.
  int VerifyReceipt(const Json& receipt, const std::string& order = {}) {
    const auto result = Ask(store.postVerifyOrder,
                            StoreV1OrderVerifyModel{order, crypto::ToBase64(receipt.dump()), "android"}, me.Token);
    // A 409 may stand for other conflicts too, so its code is pinned here, once for all tests.
    if (result.ResponseStatusCode() == 409) EXPECT_EQ(result.DorrixError().code, Refused) << result.Response.Json;
    return result.ResponseStatusCode() == 200 ? 200 : result.DorrixError().code;
  }
  static constexpr int Refused = 300010;
  /// Sends the order's id only where the game would not have it: after a restart.
  int Verify(const IdPath& order, const char* sku, const char* transaction, bool named = true) {
    // The signed receipt carries this id in either case; `named` decides only whether the request
    // repeats it beside the receipt.
    const std::string id = order.id.value_or("");
    return VerifyReceipt(Receipt(sku, transaction, id, signingKey), named ? id : "");
  }
  int Confirm(const IdPath& order) { return StatusOf(store.postConfirmOrder, order, me.Token); }
  int Cancel(const IdPath& order) {
    return StatusOf(store.postCancelOrder, StoreV1OrderFinishModel{"UserCancelled"}, order, me.Token);
  }

  // Both lookups throw when the pack lacks its attributes or the amount, so a malformed product
  // fails the test instead of counting as zero.
  static std::int64_t AmountIn(const StoreV1ProductModel& pack) {
    return pack.attributeSet->attributes.at("balanceAmount").ToInt64();
  }

  DorrixStoreClient store{context};
  DorrixPromotionsClient promotions{context};
  // Read once, while the fixture is constructed, so it keeps its value over a Restart. A test in
  // which the key changes has to ask ClientSettings again.
  const std::string signingKey = server->ClientSettings().GetString("billing.signingKey");
};

TEST_F(StoreTest, TheShopsCategoriesHoldPacksThatThePlatformSells) {
  for (const char* const category : {"chips", "gold"}) {
    const auto packs = Get(store.getCategoriesProductsByKey, KeyPath{category}, me.Token);
    EXPECT_EQ(packs.size(), 6u);
    for (const StoreV1ProductModel& pack : packs) {
      EXPECT_EQ(std::tie(pack.attributeSet->_id, pack.prices.at(0).currencyType, pack.storeIds.at(0).store),
                std::tuple("MobileShopAttributes", "REAL", "GOOGLE_PLAY"));
    }
  }
  EXPECT_GT(Get(store.getProducts, me.Token).size(), 24u);
  EXPECT_EQ(StatusOf(store.getCategoriesProductsByKey, KeyPath{"hats"}, me.Token), 404);
}

TEST_F(StoreTest, ThePromotionDoublesChipPacksUntilItEndsAndThenRecurs) {
  const PromotionV1PromotionModel promotion = Get(promotions.currentPromotion, me.Token).at(0);
  // The promotion's picture is requested from the sandbox itself, so the address in the model has
  // to be one that this server answers.
  EXPECT_EQ(server->Handle({.Url = promotion.images.at("SHOP").ToString()}).Status, 200);
  EXPECT_EQ(Get(promotions.readPromotion, IdPath{promotion._id}, me.Token).action->value, 100);

  const StoreV1ProductModel doubled = Get(store.getProductBySku, SkuPath{ChipPack}, me.Token);
  // The hook ties the doubled product to the promotion, and `_originalDoc` keeps the plain pack
  // beside it: 500,000 chips there against 1,000,000 in the product as sold.
  EXPECT_EQ(doubled._hooks.at(0).relatedIds.at(0), promotion._id);
  EXPECT_EQ(std::pair(AmountIn(*doubled._originalDoc), AmountIn(doubled)),
            std::pair(ChipsInThePack, 2 * ChipsInThePack));
  // Ordered while the promotion runs but paid after it has ended, to show that the time of the
  // order decides the amount.
  const IdPath inTime = Order(ChipPack);

  // The clock stands exactly on `to`, and the promotion is already gone: its end is exclusive.
  clock.SetUtcNow(promotion.to.Utc());
  EXPECT_TRUE(Get(promotions.currentPromotion, me.Token).empty());
  EXPECT_TRUE(Get(store.getProductBySku, SkuPath{ChipPack}, me.Token)._hooks.empty());
  EXPECT_EQ(Verify(inTime, ChipPack, "first"), 200);
  EXPECT_EQ(Verify(Order(ChipPack), ChipPack, "second"), 200);
  // The order from the promotion brings 2 * 500,000 and the one made after it 500,000, which is
  // 1,500,000 in all.
  EXPECT_EQ(ChipsGained(), 3 * ChipsInThePack);

  Skip(4 * 24h);
  EXPECT_EQ(Get(promotions.currentPromotion, me.Token).size(), 1u);
}

TEST_F(StoreTest, TheBigChipSaleGivesMoreChipsThanTheShopsPackOfItsPriceWithOrWithoutThePromotion) {
  // Fetched once, while the promotion runs, and then held against the shop's packs both doubled
  // and plain.
  const auto sale = Get(store.getProductBySku, SkuPath{"kstBigChipSaleSku1"}, me.Token);
  const auto check = [&] {
    const auto packs = Get(store.getCategoriesProductsByKey, KeyPath{"chips"}, me.Token);
    // The sale is compared with the pack that costs the same, found by its price, so the test does
    // not depend on a particular sku.
    const auto samePrice = std::ranges::find_if(
        packs, [&](const StoreV1ProductModel& pack) { return pack.prices.at(0).amount == sale.prices.at(0).amount; });
    // Stops the lambda before the end iterator could be dereferenced. It returns from the lambda
    // only, not from the test.
    ASSERT_NE(samePrice, packs.end());
    EXPECT_GT(AmountIn(sale), AmountIn(*samePrice));
  };
  check();
  clock.SetUtcNow(Get(promotions.currentPromotion, me.Token).at(0).to.Utc());
  check();
}

TEST_F(StoreTest, AReceiptIsCreditedOnceWithOrWithoutItsOrder) {
  const IdPath order = Order(GoldPack);
  EXPECT_EQ(Verify(order, GoldPack, "first"), 200);
  // The second and third attempts meet a restarted server, so the record of credited receipts has
  // to outlast the process.
  Restart();
  EXPECT_EQ(Verify(order, GoldPack, "first"), 200);
  EXPECT_EQ(Verify(order, GoldPack, "first", /*named=*/false), 200);
  // The player starts with 10 gold and the pack holds 20. Three accepted verifications still make
  // 30, since repeating a credited receipt answers 200 without paying again.
  EXPECT_EQ(Balance("gold"), 10 + 20);

  EXPECT_EQ(Verify(order, GoldPack, "second"), Refused) << "its order is paid";
  const IdPath next = Order(GoldPack);
  // The same transaction as the one just refused, but signed for a new order. It passes only if
  // the refusal left no trace of the transaction.
  EXPECT_EQ(Verify(next, GoldPack, "second", /*named=*/false), 200) << "a refusal does not use up the receipt";
  EXPECT_EQ(Balance("gold"), 10 + 2 * 20);
  // A paid order can no longer be cancelled.
  EXPECT_EQ(Cancel(order), 409);
}

TEST_F(StoreTest, OnlyAReceiptThatTheStoreSignedForThisPlayersOrderIsCredited) {
  const std::string order = *Order(ChipPack).id;
  const std::string gold = *Order(GoldPack).id;
  const Json genuine = Receipt(ChipPack, "paid", order, signingKey);
  // Alters one field of a copy and keeps the old signature, as tampering after the signing would.
  const auto with = [&](const char* key, const std::string& value) {
    Json receipt = genuine;
    receipt[key] = value;
    return receipt;
  };
  const Player rival = SignInAsGuest("rival-device");
  // Order acts for whoever is in `me`, so the rival is put there for one order and the first
  // player is put back before the id is returned.
  const std::string rivals = [&] {
    const Player mine = std::exchange(me, rival);
    const std::string started = *Order(ChipPack).id;
    me = mine;
    return started;
  }();

  // `named` is the order id sent beside the receipt. The rival's case leaves it empty, so nothing
  // but the signed order can lead to the refusal; the receipt without an order names a good one,
  // which must not stand in for the missing id.
  const struct {
    const char* what;
    Json receipt;
    std::string named;
  } refused[] = {
      {"unsigned", Json{{"sku", ChipPack}, {"transactionId", "paid"}, {"orderId", order}}, order},
      {"signature emptied", with("signature", ""), order},
      {"signed by another key", Receipt(ChipPack, "paid", order, crypto::MakeRsaKeyPair().PrivateKey), order},
      {"signature not Base64", with("signature", "%%%"), order},
      {"another transaction", with("transactionId", "paid twice"), order},
      {"another pack", with("sku", GoldPack), order},
      {"another order", with("orderId", gold), gold},
      {"signed for another pack", Receipt(GoldPack, "paid", order, signingKey), order},
      {"signed for the rival's order", Receipt(ChipPack, "paid", rivals, signingKey), ""},
      {"signed without an order", Receipt(ChipPack, "paid", "", signingKey), order},
      {"not a receipt at all", Json("paid"), order},
  };
  for (const auto& [what, receipt, named] : refused) {
    EXPECT_EQ(VerifyReceipt(receipt, named), Refused) << what;
  }
  // Checked before the genuine receipt is sent, so that a wrongly credited case cannot hide behind
  // the proper payment.
  EXPECT_EQ(ChipsGained(), 0);
  EXPECT_EQ(Balance("gold"), 10);

  // The refused cases used the transaction "paid" many times over, and it is still good here. The
  // request names the gold order, yet the chips of the signed one arrive, doubled by the running
  // promotion to 1,000,000.
  EXPECT_EQ(VerifyReceipt(genuine, gold), 200) << "the signed order counts, not the one named";
  EXPECT_EQ(ChipsGained(), 2 * ChipsInThePack);
  me = rival;
  EXPECT_EQ(VerifyReceipt(genuine), Refused) << "a receipt of another player's is not the rival's";
  EXPECT_EQ(ChipsGained(), 0);
}

TEST_F(StoreTest, AnOlderSandboxsFolderKeepsItsSecretsAndGainsTheStoresKeyPair) {
  const std::filesystem::path file = sandboxOptions.DataFolder / "secrets.json";
  Json secrets = Json::parse(files::Read(file).value());
  // Dropping both halves of the pair gives the folder the shape it had before the store had keys,
  // while the other secrets stay.
  secrets.erase("storeSigningKey");
  secrets.erase("storePublicKey");
  files::Write(file, secrets.dump());
  // The server still runs with the secrets it loaded earlier, so these settings hold the old key
  // although the file has lost it.
  const Settings before = server->ClientSettings();
  Restart();

  const Settings after = server->ClientSettings();
  EXPECT_EQ(after.GetString("backend.userSecret"), before.GetString("backend.userSecret"));
  EXPECT_NE(after.GetString("billing.signingKey"), before.GetString("billing.signingKey"));
  // The mask leaves just the permission bits, which must be read and write for the owner and
  // nothing for anyone else.
  EXPECT_EQ(std::filesystem::status(file).permissions() & std::filesystem::perms::all,
            std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
  const IdPath order = Order(GoldPack);
  // The old key's signature is refused and the order stays open, so the same order can be paid
  // with the new key on the next line.
  EXPECT_EQ(VerifyReceipt(Receipt(GoldPack, "old key", *order.id, signingKey)), Refused);
  EXPECT_EQ(VerifyReceipt(Receipt(GoldPack, "new key", *order.id, after.GetString("billing.signingKey"))), 200);
}

TEST_F(StoreTest, NothingIsDeliveredThatWasNotPaidFor) {
  const IdPath order = Order(ChipPack);
  // An order for real money cannot be confirmed without a verified receipt.
  EXPECT_EQ(Confirm(order), 409);
  EXPECT_EQ(Verify(order, GoldPack, "for another pack"), Refused);
  // The look was ordered for chips, so even a correctly signed receipt does not pay for it.
  EXPECT_EQ(Verify(Order(Look, "chip"), Look, "for what money cannot buy"), Refused);
  EXPECT_EQ(TryOrder(ChipPack, "chip").ResponseStatusCode(), 400);

  const IdPath look = Order(Look, "chip");
  // Cancelling twice gives 200 both times, so it does not matter which of the two calls is
  // evaluated first.
  EXPECT_EQ(std::pair(Cancel(look), Cancel(look)), std::pair(200, 200));
  EXPECT_EQ(Confirm(look), 409);
  const IdPath cancelled = Order(ChipPack);
  EXPECT_EQ(Cancel(cancelled), 200);
  // The second round sends the identical receipt, to show that a first refusal does not open the
  // way for a repeat.
  for (int attempt = 0; attempt < 2; ++attempt) {
    EXPECT_EQ(Verify(cancelled, ChipPack, "after the cancel"), Refused) << "a cancelled order is never paid";
  }
  EXPECT_EQ(ChipsGained(), 0);

  me = SignInAsGuest("another-device");
  // The order is still open and the receipt is properly signed, but it belongs to the previous
  // player: to this one it does not exist for cancelling and cannot be paid.
  EXPECT_EQ(std::pair(Cancel(order), Verify(order, ChipPack, "foreign")), std::pair(404, Refused));
}

TEST_F(StoreTest, ALookIsPaidFromTheBalanceAndOwnedOnce) {
  // Both orders are opened before either is paid, so the second one is still pending when the look
  // becomes owned.
  const IdPath first = Order(Look, "chip");
  const IdPath second = Order(Look, "chip");
  // One chip short, at 249,999: neither a new order nor the confirmation of an open one goes
  // through, and the open order survives the 402.
  BackDoor().SetBalance(me.Id, "chip", PriceOfTheLook - 1);
  EXPECT_EQ(std::pair(TryOrder(Look, "chip").ResponseStatusCode(), Confirm(first)), std::pair(402, 402));

  // Back to the starting balance, so that ChipsGained below counts nothing but the purchase.
  BackDoor().SetBalance(me.Id, "chip", StartingChips);
  // A repeated confirmation answers 200 again but charges once, as the loss of exactly 250,000
  // shows.
  EXPECT_EQ(std::pair(Confirm(first), Confirm(first)), std::pair(200, 200));
  EXPECT_EQ(Confirm(second), 409);
  EXPECT_EQ(ChipsGained(), -PriceOfTheLook);

  std::vector<std::string> owned;
  const QueryParams looks{{"query", "{'items.attributeSet._id':'MobileAvatarAttributes'}"}, {"limit", "300"}};
  for (const auto& item : Get(store.getInventorySearch, me.Token, looks).data) {
    owned.push_back(item.attributeSet->attributes.at("avatarId").ToString());
  }
  // The first avatar is there without having been bought in this test; the second is the purchase.
  // ElementsAre also fixes the order and rules out duplicates.
  EXPECT_THAT(owned, testing::ElementsAre("avatar_01", "avatar_05"));
}

}  // namespace
}  // namespace vorlix::dorrix
