// Reading a catalogue answer into its models, beside a bare parse of the same text by a general JSON library.
#include <fmt/format.h>

#include "bench/BareParse.h"
#include "dorrix/json/JsonHelpers.h"
#include "dorrix/store/StoreModels.h"

namespace vorlix::dorrix {
namespace {

// RaceBareParse reports an error only above this ratio of best rounds: 3 ms against 2 ms still
// passes.
constexpr double MaxRatio = 1.5;

// The number sets the sku, amount and price: 3 gives "chips.3", 15000 chips and 3.99.
std::string Product(int number) {
  const std::string sku = fmt::format("com.orlund.vorlixpoker.chips.{}", number);
  StoreV1ProductModel product{
      ._id = sku,
      .type = "SIMPLE",
      .name = "A pile of chips",
      .storeIds = {{.store = "GOOGLE_PLAY", .id = sku}, {.store = "APP_STORE", .id = sku}},
      .attributeSet =
          StoreV1AttributeSetValueModel{._id = "MobileShopAttributes",
                                        .attributes = {{"balanceAmount", 5000 * number}, {"balanceType", "chip"}}},
      .prices = {{.currencyType = "REAL", .currencyCode = "USD", .amount = number + 0.99}},
      .enabled = true,
      .categories = {{._id = "chips", .name = "Chips"}}};
  // Assigned before the hooks, so the embedded document is made from a product that has none yet.
  product._originalDoc = product;
  product._hooks = {{.service = "dorrix-promotion", .relatedIds = {"double-chips"}}};
  return JsonHelpers::Serialize(product);
}

// Adds whole products until the text reaches `bytes`, so it overshoots by up to one product and
// the bracket; even 0 yields one product.
std::string Catalogue(std::size_t bytes) {
  std::string json = '[' + Product(0);
  for (int number = 1; json.size() < bytes; ++number) json += ',' + Product(number);
  return json + ']';
}

void ReadCatalogue(benchmark::State& state) {
  // Built ahead of the rounds, so serializing is not timed.
  const std::string json = Catalogue(state.range(0));
  RaceBareParse(state, json, MaxRatio,
                [&] { return JsonHelpers::AutoDeserialize<StoreV1ProductsResponseModel>(json).size(); });
}

// Manual time leaves the bare parse, which shares each iteration, out of the reported time.
BENCHMARK(ReadCatalogue)
    ->Iterations(100)
    ->Arg(10'000)
    ->Arg(100'000)
    ->Arg(1'000'000)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vorlix::dorrix
