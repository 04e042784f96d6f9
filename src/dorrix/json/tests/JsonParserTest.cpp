/*
 * Checks reading through Deserialize and writing through Serialize, mostly by comparing text with
 * the expected value or with text written back. Tables drive the number and leniency cases, while
 * the remaining tests build their input in place. StringParser and JsonFormatter are tested
 * directly, since neither gives the same text as Serialize.
 */
#include <gmock/gmock.h>

#include "dorrix/json/JsonParser.h"

namespace vorlix::dorrix {
namespace {

using JsonParser::Deserialize;
using JsonParser::Serialize;

// Without a point the text must fit a 64-bit integer: 9223372036854775808 is one past INT64_MAX
// and reads as 0, as does 1E5. With a point, an upper-case E gives a Decimal, so 1.5E+3 is 1500,
// while 1.5e3 reads as 0.0.
TEST(JsonParserTest, NumbersFollowTheBackendsRules) {
  const std::pair<std::string_view, JsonValue> cases[] = {
      {"-7", -7},
      {"9223372036854775807", INT64_MAX},
      {"9223372036854775808", 0},
      {"1E5", 0},
      {"12abc", 0},
      {"-0.5", -0.5},
      {"1.5e3", 0.0},
      {"1.2.3", 0.0},
      {"2.5E-3", Decimal{0.0025}},
      {"1.5E+3", Decimal{1500}},
      {"1.0E+40", Decimal{0}},
  };
  // The streamed input tells which row failed, since the rows share this one line.
  for (const auto& [json, value] : cases) EXPECT_EQ(Deserialize(json), value) << json;
}

TEST(JsonParserTest, ItIsLenientAndWhatIsMalformedIsNull) {
  // A repeated key keeps its first place but takes the last value, so b stays ahead of a and holds
  // 3. An unknown word is null as a member's value, yet makes a whole list null.
  const std::pair<std::string_view, std::string_view> cases[] = {
      {" \t\r\n", "null"},
      {R"({"b":1,"a":2,"b":3} trailing)", R"({"b":3,"a":2})"},
      {R"({,"a":true "b":nonsense,,})", R"({"a":true,"b":null})"},
      {"[1,,2 null false,]", "[1,2,null,false]"},
      {"[nonsense]", "null"},
      {R"({"a" 1})", "null"},
      {R"({"a":[1,{"b":2)", "null"},
      {"[:", "null"},
      {"[1:2]", "null"},
      {R"("unterminated\)", R"("unterminated")"},
      {R"("a\qb\u00)", R"("ab")"},
  };
  for (const auto& [json, read] : cases) EXPECT_EQ(Serialize(Deserialize(json)), read) << json;
}

TEST(JsonParserTest, NestingIsBounded) {
  const auto nested = [](int depth) { return std::string(depth, '[') + std::string(depth, ']'); };
  EXPECT_FALSE(Deserialize(nested(JsonParser::MaxDepth)).IsNull());
  EXPECT_TRUE(Deserialize(nested(JsonParser::MaxDepth + 1)).IsNull());
  // The limit has to stop the parser on the way down, not after the whole depth has been walked.
  EXPECT_TRUE(Deserialize(nested(1'000'000)).IsNull());
}

TEST(JsonParserTest, ARepeatedKeyIsFoundInALargeObjectToo) {
  std::string json = "{";
  // Each key is written twice: k0 gets 0 and then 100, k99 gets 99 and then 199. The comma left
  // before the closing brace is accepted.
  for (int member = 0; member < 200; ++member) json += fmt::format(R"("k{}":{},)", member % 100, member);
  const JsonValue object = Deserialize(json + "}");
  EXPECT_EQ(object.As<JsonMap>()->size(), 100u);
  EXPECT_EQ(object["k0"], 100);
  EXPECT_EQ(object["k99"], 199);
}

TEST(JsonParserTest, TextTravelsAsAscii) {
  const std::string text = "é/\"\\\b\f\n\r\t\x01\x7f♠🃏";
  const std::string json = R"("\u00e9/\"\\\b\f\n\r\t\u0001\u007f\u2660\ud83c\udccf")";
  EXPECT_EQ(Serialize(text), json);
  EXPECT_EQ(Deserialize(json), text);
  // A high surrogate followed by something other than a low one becomes U+FFFD, and the A after it
  // is kept.
  EXPECT_EQ(Deserialize(R"("\/\u00E9\ud83c\u0041")"), "/é\uFFFDA");
  EXPECT_EQ(Serialize("\xc3(\xc0\x80"), R"("\ufffd(\ufffd")");
  // ParseJson keeps the outer quotes, resolves known escapes and drops the unknown \q.
  EXPECT_EQ(StringParser::ParseJson(R"("a\"\u00e9\q")"), R"("a"é")");
}

TEST(JsonParserTest, NumbersAreWrittenInTheirShortestForm) {
  // The float is written from its own precision, as 0.1 and not as the longer digits of its
  // double. Decimal and char values come out as quoted strings.
  EXPECT_EQ(Serialize(JsonList{0.1, 0.1f, 5000.0, 1e14, 1e20, 0.0001, 1.5e-5, -HUGE_VAL, NAN, Decimal{12.5}, 'c'}),
            R"([0.1,0.1,5000,100000000000000,1E+20,0.0001,1.5E-05,-Infinity,NaN,"12.5","c"])");
}

TEST(JsonParserTest, TheFormatterIndents) {
  // This output is for people, not for parsing: strings lose their quotes and true becomes True.
  // List items are indented by two spaces, members by four.
  EXPECT_EQ(JsonFormatter::FormatJson({{"a", JsonMap{{"b", "text"}}}, {"c", JsonList{1, true}}}), R"({
    "a": {
        "b": text
    },
    "c": [
      1,
      True
    ]
}
)");
}

}  // namespace
}  // namespace vorlix::dorrix
