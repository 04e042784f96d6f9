/*
 * Checks the bounded parser for depth, errors, cost and repeated keys, with two document types.
 * The library's own parse is the measure of a right result for the texts that are taken. Cost is
 * judged by the ratio of two timings from the same machine, not by a time limit, which a slow
 * machine would miss.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <chrono>
#include <nlohmann/json.hpp>

#include "platform/runtime/Json.h"

namespace vorlix {
namespace {

using testing::HasSubstr;

// Two levels with the default brackets give "[[0]]".
std::string Nested(int levels, std::string_view open = "[", std::string_view close = "]") {
  std::string text;
  for (int level = 0; level < levels; ++level) text += open;
  text += "0";
  for (int level = 0; level < levels; ++level) text += close;
  return text;
}

TEST(BoundedJsonTest, TakesSixtyFourLevelsAndRefusesSixtyFive) {
  // A piece that opens two levels, such as "[{" with a key, counts twice: 32 of them make 64 and
  // are taken, 33 make 66 and are refused. The megabyte of open brackets must fail for its depth,
  // not for its missing ends.
  const struct {
    std::string Text;
    bool Taken;
  } cases[] = {
      {Nested(MaxJsonDepth), true},
      {Nested(MaxJsonDepth + 1), false},
      {Nested(MaxJsonDepth, R"({"a":)", "}"), true},
      {Nested(MaxJsonDepth + 1, R"({"a":)", "}"), false},
      {Nested(MaxJsonDepth / 2, R"([{"b":)", "}]"), true},
      {Nested(MaxJsonDepth / 2 + 1, R"([{"b":)", "}]"), false},
      // Closed levels give their depth back, and brackets in texts are no levels.
      {"[" + Nested(MaxJsonDepth - 1) + "," + Nested(MaxJsonDepth - 1) + "]", true},
      {"[\"" + std::string(1000, '[') + "\"]", true},
      {std::string(1 << 20, '['), false},
      {"7", true},
  };
  for (const auto& [text, taken] : cases) {
    // Cut to 80 characters, as one case is a megabyte long.
    SCOPED_TRACE(text.substr(0, 80));
    if (taken) {
      EXPECT_EQ(ParseBoundedJson<Json>(text), Json::parse(text));
      EXPECT_EQ(ParseBoundedJson<nlohmann::json>(text), nlohmann::json::parse(text));
    } else {
      EXPECT_THAT([&] { ParseBoundedJson<Json>(text); }, testing::ThrowsMessage<BadJson>(HasSubstr("64 levels")));
      EXPECT_THROW(ParseBoundedJson<nlohmann::json>(text), BadJson);
    }
  }
}

TEST(BoundedJsonTest, WhatIsNotJsonIsRefusedAsBefore) {
  // These must fail with the message of a parse error, not with the one about levels.
  for (const char* const text : {"", "{", "[1,]", "{\"a\" 1}", "[] []", "\"open"}) {
    SCOPED_TRACE(text);
    EXPECT_THAT([&] { ParseBoundedJson<Json>(text); }, testing::ThrowsMessage<BadJson>(HasSubstr("parse_error")));
  }
}

/// The best of a few parses, so that a busy machine slows each shape alike.
template <class Document>
std::chrono::nanoseconds BestParseOf(const std::string& text) {
  auto best = std::chrono::nanoseconds::max();
  for (int round = 0; round < 3; ++round) {
    const auto start = std::chrono::steady_clock::now();
    EXPECT_NO_THROW(ParseBoundedJson<Document>(text));
    best =
        std::min(best, std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now() - start));
  }
  return best;
}

// Four times the text may cost four times the time, and some more for a tree's log and the caches; a parse in the
// square of its members or items would cost sixteen times.
TEST(BoundedJsonTest, EachShapeCostsInProportionToItsSize) {
  // The piece opens with what stands between it and the one before: a comma, or a letter of a text.
  const auto repeated = [](std::string open, std::string piece, std::string close) {
    return [=](int count) {
      std::string text = open;
      // The first piece loses its leading character: two rounds of ",{}" between brackets give
      // "[{},{}]", with no comma in front.
      for (int index = 0; index < count; ++index) text += index == 0 ? piece.substr(1) : piece;
      return text.append(close);
    };
  };
  const auto members = [](std::string_view value) {
    return [=](int count) {
      std::string text = "{";
      // The index in hexadecimal keeps the keys distinct; a count of 2 gives {"0":0,"1":0}.
      for (int index = 0; index < count; ++index) text += fmt::format(R"({}"{:x}":{})", index ? "," : "", index, value);
      return text + "}";
    };
  };
  const struct {
    const char* Shape;
    std::function<std::string(int)> Text;
  } cases[] = {
      {"members", members("0")},
      {"members that are objects", members(R"({"a":[1]})")},
      {"members with long keys in common",
       [](int count) {
         std::string text = "{";
         for (int index = 0; index < count; ++index) {
           // The keys share 200 characters and differ only after them, so comparing two has to
           // read that far.
           text += fmt::format(R"({}"{}{:x}":0)", index ? "," : "", std::string(200, 'k'), index);
         }
         return text + "}";
       }},
      {"one key again and again", repeated("{", R"(,"a":[0])", "}")},
      {"tiny containers", repeated("[", ",[],{},[0]", "]")},
      {"objects in a list", repeated("[", R"(,{"op_code":50,"amount":"12000"})", "]")},
      {"escapes", repeated("[\"", R"(x\u00e9\n\"\\)", "\"]")},
      {"levels to the bound",
       [](int count) {
         // These 63 levels and the list around them reach the bound of 64. The pieces are long, so
         // fewer are used: 1500 / 16 = 93 and 6000 / 16 = 375.
         const std::string deepest = std::string(MaxJsonDepth - 1, '[') + std::string(MaxJsonDepth - 1, ']');
         std::string text = "[" + deepest;
         for (int index = 1; index < count / 16; ++index) text += "," + deepest;
         return text + "]";
       }},
  };
  constexpr int Count = 1'500;
  for (const auto& [shape, text] : cases) {
    SCOPED_TRACE(shape);
    const std::string small = text(Count);
    const std::string large = text(4 * Count);
    // Stops here if the shape does not parse, since a ratio of failed parses would mean nothing.
    ASSERT_NO_THROW(ParseBoundedJson<Json>(small));
    const double ordered = static_cast<double>(BestParseOf<Json>(large).count()) / BestParseOf<Json>(small).count();
    const double sorted =
        static_cast<double>(BestParseOf<nlohmann::json>(large).count()) / BestParseOf<nlohmann::json>(small).count();
    // 8 lies between the 4 of linear cost and the 16 of quadratic cost.
    EXPECT_LT(ordered, 8) << small.size() << " bytes and " << large.size();
    EXPECT_LT(sorted, 8) << small.size() << " bytes and " << large.size();
  }
}

TEST(BoundedJsonTest, AKeyWrittenTwiceKeepsItsFirstPlaceAndItsLastValue) {
  std::string many = "{";
  // 100 members share 40 keys, so "k3" is written with 3, 43 and 83 before the object below
  // replaces them. The comma after the last one needs that further member.
  for (int index = 0; index < 100; ++index) many += fmt::format(R"("k{}":{},)", index % 40, index);
  many += R"("k3":{"last":true}})";
  for (const std::string& text : {std::string(R"({"b":1,"a":2,"b":[3],"c":4,"a":5})"), many}) {
    SCOPED_TRACE(text);
    const Json read = ParseBoundedJson<Json>(text);
    EXPECT_EQ(read, Json::parse(text));
    // The text also shows where the keys stand: b, a, c in the first case, with 5 for a.
    EXPECT_EQ(read.dump(), Json::parse(text).dump());
    EXPECT_EQ(ParseBoundedJson<nlohmann::json>(text), nlohmann::json::parse(text));
  }
}

}  // namespace
}  // namespace vorlix
