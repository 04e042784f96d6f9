// A message of 1 MiB as the sandbox reads what comes from outside, flat, nested and in the shapes that cost a parser
// most, beside a bare parse of the same text.
#include "bench/BareParse.h"
#include "platform/runtime/Json.h"

namespace vorlix {
namespace {

constexpr std::size_t Size = 1 << 20;

/// As much of the piece as fits in a message of `Size`, between the opening and the closing.
std::string Filled(std::string_view open, std::string_view piece, std::string_view last, std::string_view close) {
  std::string text(open);
  while (text.size() + piece.size() + last.size() + close.size() < Size) text += piece;
  return text.append(last).append(close);
}

std::string FlatMessage() {
  return Filled("[", R"({"op_code":50,"match_id":"0123456789abcdef","amount":"12000"},)", "0", "]");
}

/// One object of some 90,000 members, each key of its own.
std::string ManyMembers() {
  std::string text = "{";
  for (int member = 0; text.size() < Size - 32; ++member) text += fmt::format(R"("{:x}":0,)", member);
  return text + R"("end":0})";
}

/// A list of the smallest containers, some 350,000 of them.
std::string TinyContainers() {
  return Filled("[", "[],{},[0],", "0", "]");
}

/// One text of escapes, each of which the parser must decode.
std::string EscapedText() {
  return Filled("[\"", R"(\u00e9\n\"\\)", "", "\"]");
}

template <class Document>
void ReadShape(benchmark::State& state, std::string (*shape)(), double maxRatio) {
  const std::string json = shape();
  RaceBareParse(state, json, maxRatio, [&] { return ParseBoundedJson<Document>(json).size(); });
}

void ReadFlatMessage(benchmark::State& state) {
  ReadShape<nlohmann::json>(state, FlatMessage, 1.5);
}

// The game's backend keeps members in the order written, the match server sorts them.
void ReadManyMembersInOrder(benchmark::State& state) {
  ReadShape<Json>(state, ManyMembers, 3);
}
void ReadManyMembersSorted(benchmark::State& state) {
  ReadShape<nlohmann::json>(state, ManyMembers, 1.5);
}
void ReadTinyContainersInOrder(benchmark::State& state) {
  ReadShape<Json>(state, TinyContainers, 1.5);
}
void ReadEscapedText(benchmark::State& state) {
  ReadShape<Json>(state, EscapedText, 1.5);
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
// The yardstick sorts the members; the document that keeps their order also keeps an index of their keys.
BENCHMARK(ReadManyMembersInOrder)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(ReadManyMembersSorted)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(ReadTinyContainersInOrder)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(ReadEscapedText)->UseManualTime()->Unit(benchmark::kMillisecond);
// The yardstick takes some 10,000 times as long as what it measures.
BENCHMARK(RefuseNestedMessage)->UseManualTime()->Iterations(20)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vorlix
