/*
 * Loads the products from the seed once, at construction, and answers store requests from that
 * list in seed order. The database holds just the ownership rows, keyed by user and SKU, so what a
 * user sees is the shared list combined with their rows and any promotion running for them. Each
 * product listing goes through Offer, which starts from the plain description and overlays the
 * promotion. Offer and AmountFor share one calculation, so the amount shown and the amount
 * reported to other callers agree as long as the same promotion is running.
 */
#include "sandbox/backend/internal/services/CatalogueService.h"

#include "platform/runtime/Text.h"

namespace vorlix::sandbox::backend {
namespace {

// The presence of "balanceType" makes the product a pack with Contents, and the presence of
// "dollars" decides the kind of price. Without "dollars" a "price" in a balance currency is read
// instead, so VirtualPrice is empty exactly when the product is sold for real money.
Product ReadProduct(const Field& category, const Field& field) {
  const Field attributes = field["attributes"];
  Product product{.Sku = field["sku"].Text(),
                  .Name = field["name"].Text(),
                  .Category = category["key"].Text(),
                  .AttributeSet = category["attributeSet"].Text(),
                  .Attributes = attributes.Raw(),
                  .OwnedFromTheStart = field["ownedFromTheStart"].Flag()};
  if (attributes["balanceType"].Exists()) {
    product.Contents = Funds{attributes["balanceType"].OneOf(BalanceTypes), attributes["balanceAmount"].Int(1)};
  }
  if (field["dollars"].Exists()) {
    product.Dollars = field["dollars"].Number();
  } else {
    product.VirtualPrice = Funds::Read(field["price"]);
  }
  return product;
}

Json AttributeSetOf(const Product& product) {
  return {{"_id", product.AttributeSet}, {"attributes", product.Attributes}};
}

Json Describe(const Product& product) {
  const Json price{{"currencyType", product.VirtualPrice ? "VIRTUAL" : "REAL"},
                   {"currencyCode", product.Currency()},
                   {"amount", product.VirtualPrice ? Json(product.VirtualPrice->Amount) : Json(product.Dollars)}};
  Json storeIds = Json::array();
  // Products paid from a balance keep an empty list. For the others the store's id is the SKU in
  // lower case, so "Pack_A" is listed as "pack_a".
  if (!product.VirtualPrice) storeIds.push_back({{"store", "GOOGLE_PLAY"}, {"id", text::ToLower(product.Sku)}});
  return {{"_id", product.Sku},
          {"type", "SIMPLE"},
          {"name", product.Name},
          {"storeIds", storeIds},
          {"attributeSet", AttributeSetOf(product)},
          {"prices", Json::array({price})},
          {"enabled", true},
          {"categories", Json::array({{{"_id", product.Category}, {"name", product.Category}}})}};
}

}  // namespace

CatalogueService::CatalogueService(const Field& seed, Database& database, const PromotionsService& promotions)
    : _database(database), _promotions(promotions) {
  for (const Field& category : seed.UniqueBy("key").Items()) {
    for (const Field& field : category["products"].Items(1)) {
      // UniqueBy compares category keys, so SKUs are checked here against the products of all
      // categories read so far. Find and the inventory table identify a product by its SKU alone
      // and rely on this.
      if (std::ranges::count(_products, field["sku"].Text(), &Product::Sku) > 0) field["sku"].MustBe("unique");
      _products.push_back(ReadProduct(category, field));
    }
  }
  _database.Define(R"(CREATE TABLE IF NOT EXISTS inventory (
                        user_id TEXT NOT NULL REFERENCES users ON DELETE CASCADE,
                        sku TEXT NOT NULL,
                        PRIMARY KEY (user_id, sku)))");
}

std::vector<Route> CatalogueService::Routes() const {
  return {
      {"GET", "/store/v1/products", Mode::User, NoBody, std::bind_front(&CatalogueService::All, this)},
      {"GET", "/store/v1/category/{key}/products", Mode::User, NoBody,
       std::bind_front(&CatalogueService::ByCategory, this)},
      {"GET", "/store/v1/product/{sku}", Mode::User, NoBody, std::bind_front(&CatalogueService::BySku, this)},
      {"GET", "/store/v1/inventory/search", Mode::User, NoBody, std::bind_front(&CatalogueService::Inventory, this)},
  };
}

const Product& CatalogueService::Find(const std::string& sku) const {
  return Require(_products, &Product::Sku, sku, "product");
}

std::int64_t CatalogueService::AmountFor(const std::string& userId, const Product& product) const {
  if (!product.Contents) return 0;
  const Promotion* const promotion = _promotions.RunningFor(userId, product.Category);
  // Multiplies before dividing, because whole-number division drops the fraction: 250 chips with a
  // bonus of 15 percent give 250 * 115 / 100 = 287, not 287.5. Without a promotion the factor is
  // 100 / 100 and the amount is unchanged.
  return product.Contents->Amount * (100 + (promotion ? promotion->BonusPercent : 0)) / 100;
}

bool CatalogueService::Owns(const std::string& userId, const Product& product) const {
  // A product owned from the start needs no inventory row, so the query is skipped for it.
  return product.OwnedFromTheStart ||
         _database.First("SELECT 1 FROM inventory WHERE user_id = ? AND sku = ?", {userId, product.Sku});
}

void CatalogueService::AddToInventory(const std::string& userId, const Product& product) {
  // The primary key on user and SKU makes adding a product twice harmless: the second insert is
  // ignored.
  _database.Run("INSERT OR IGNORE INTO inventory VALUES (?, ?)", {userId, product.Sku});
}

Json CatalogueService::All(const ApiCall& call) const {
  Json offers = Json::array();
  for (const Product& product : _products) offers.push_back(Offer(call.UserId, product));
  return offers;
}

Json CatalogueService::ByCategory(const ApiCall& call) const {
  Json offers = Json::array();
  for (const Product& product : _products) {
    if (product.Category == call.Path.at("key")) offers.push_back(Offer(call.UserId, product));
  }
  // The constructor asks for at least one product in every category, so an empty result means that
  // the key is unknown.
  if (offers.empty()) throw Refusal(Status::NotFound, "There is no such category");
  return offers;
}

Json CatalogueService::BySku(const ApiCall& call) const {
  return Offer(call.UserId, Find(call.Path.at("sku")));
}

// The query is not read: only looks can be owned, and they are what the game asks for.
Json CatalogueService::Inventory(const ApiCall& call) const {
  Json items = Json::array();
  for (const Product& product : _products) {
    if (!Owns(call.UserId, product)) continue;
    items.push_back({{"userId", call.UserId},
                     {"name", product.Name},
                     {"productId", product.Sku},
                     {"attributeSet", AttributeSetOf(product)},
                     {"quantity", 1}});
  }
  return PageOf(std::move(items));
}

Json CatalogueService::Offer(const std::string& userId, const Product& product) const {
  Json offer = Describe(product);
  const Promotion* const promotion = _promotions.RunningFor(userId, product.Category);
  // A bonus raises a balance amount, so a product without Contents keeps its plain description
  // even while its category has a promotion.
  if (!promotion || !product.Contents) return offer;

  // Described afresh, so this copy keeps the base amount while the outer document gets the raised
  // one below.
  offer["_originalDoc"] = Describe(product);
  offer["_hooks"].push_back({{"service", "dorrix-promotion"}, {"relatedIds", Json::array({promotion->Id})}});
  offer["attributeSet"]["attributes"]["balanceAmount"] = AmountFor(userId, product);
  return offer;
}

}  // namespace vorlix::sandbox::backend
