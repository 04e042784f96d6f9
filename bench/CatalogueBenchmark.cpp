// Reading a catalogue answer into its models, beside a bare parse of the same text by a general JSON library.
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "dorrix/json/JsonHelpers.h"
#include "dorrix/store/StoreModels.h"

namespace vorlix::dorrix {
namespace {

constexpr double MaxRatio = 1.5;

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
  product._originalDoc = product;
  product._hooks = {{.service = "dorrix-promotion", .relatedIds = {"double-chips"}}};
  return JsonHelpers::Serialize(product);
}

std::string Catalogue(std::size_t bytes) {
  std::string json = '[' + Product(0);
  for (int number = 1; json.size() < bytes; ++number) json += ',' + Product(number);
  return json + ']';
}

template <class Function>
Seconds TimeOf(Function function) {
  const auto start = std::chrono::steady_clock::now();
  benchmark::DoNotOptimize(function());
  return std::chrono::steady_clock::now() - start;
}

/// The two take turns, and each counts its best round, so that a busy machine slows neither more than the other.
void ReadCatalogue(benchmark::State& state) {
  const std::string json = Catalogue(state.range(0));
  Seconds bestOwn = Seconds::max();
  Seconds bestYardstick = Seconds::max();
  for (auto _ : state) {
    const Seconds own = TimeOf([&] { return JsonHelpers::AutoDeserialize<StoreV1ProductsResponseModel>(json).size(); });
    state.SetIterationTime(own.count());
    bestOwn = std::min(bestOwn, own);
    bestYardstick = std::min(bestYardstick, TimeOf([&] { return nlohmann::json::parse(json).size(); }));
  }
  state.counters["ns_per_byte"] = bestOwn / 1ns / static_cast<double>(json.size());
  state.counters["times_bare_parse"] = bestOwn / bestYardstick;
  if (bestOwn > MaxRatio * bestYardstick)
    state.SkipWithError(
        fmt::format("{:.2f} times a bare parse; the limit is {}", bestOwn / bestYardstick, MaxRatio).c_str());
}

// A fixed count: left to itself the library starts with a single cold round, which would be judged too.
BENCHMARK(ReadCatalogue)
    ->Iterations(100)
    ->Arg(10'000)
    ->Arg(100'000)
    ->Arg(1'000'000)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vorlix::dorrix
