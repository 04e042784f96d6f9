// A message of 1 MiB as the sandbox reads what comes from outside, flat and nested, beside a bare parse of the same
// text.
#include "bench/BareParse.h"
#include "platform/runtime/Json.h"

namespace vorlix {
namespace {

constexpr std::size_t Size = 1 << 20;

std::string FlatMessage() {
  std::string text = "[";
  while (text.size() < Size - 64) text += R"({"op_code":50,"match_id":"0123456789abcdef","amount":"12000"},)";
  return text + "0]";
}

void ReadFlatMessage(benchmark::State& state) {
  const std::string json = FlatMessage();
  RaceBareParse(state, json, 1.5, [&] { return ParseBoundedJson<nlohmann::json>(json).size(); });
}

/// The bare parse builds every level; the bounded one stops after the first few.
void RefuseNestedMessage(benchmark::State& state) {
  const std::string json = std::string(Size / 2, '[') + std::string(Size / 2, ']');
  RaceBareParse(state, json, 0.01, [&] {
    try {
      return ParseBoundedJson<nlohmann::json>(json).size();
    } catch (const BadJson&) {
      return std::size_t{0};
    }
  });
}

BENCHMARK(ReadFlatMessage)->UseManualTime()->Unit(benchmark::kMillisecond);
// The yardstick takes some 10,000 times as long as what it measures.
BENCHMARK(RefuseNestedMessage)->UseManualTime()->Iterations(20)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vorlix
