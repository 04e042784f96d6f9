/*
 * Tests the conversion between JSON text and described structs through JsonHelpers, along with
 * dates and files. Most tests run a table of inputs against the expected text, and the structs at
 * the top supply one field for each kind of conversion. Reading and writing are checked together,
 * so a wrong result can come from either.
 */
#include "dorrix/json/JsonHelpers.h"
#include "tests/harness/TestPlatform.h"

namespace vorlix::dorrix {
namespace {

using JsonHelpers::AutoDeserialize;
using JsonHelpers::Serialize;

// The names below follow the order of the enumerators, so "Hearts" belongs to 1.
enum class Suit { Clubs, Hearts };
constexpr auto NamesOf(Suit) {
  return std::array{"Clubs", "Hearts"};
}

// An abstract element type. The alias declares Prize ahead of its definition, and the "abstract"
// case expects a Prize's amount to come back through a pointer to this base.
struct IPrize {
  using DeserializeAsType = struct Prize;
  virtual ~IPrize() = default;
};

struct Prize : IPrize {
  int amount = 0;
  JSON_FIELDS(amount)
};

struct Sample {
  Text UserName;
  // Starts at 9 to show that reading a text without "count" sets it to 0 instead of leaving it
  // alone.
  int count = 9;
  std::optional<bool> flag;
  std::optional<Suit> suit;
  std::optional<DateTime> ticks;
  std::optional<IsoTime> iso;
  std::optional<TimeSpan> span;
  std::optional<Version> version;
  List<double> numbers;
  List<Prize> prizes;
  // Keeps a null item as an empty slot, whereas the list of plain prizes above drops it.
  List<Nullable<Prize>> slots;
  MapOf<Prize> byId;
  MapOf<std::string> texts;
  List<std::shared_ptr<IPrize>> abstract;
  JSON_FIELDS(UserName, count, flag, suit, ticks, iso, span, version, numbers, prizes, slots, byId, texts, abstract)
};

// Each case reads a text and writes the result again. Empty optionals are left out, but an empty
// string, list or map that was given is kept. An unreadable "iso" falls back to the first date,
// and a member of "byId" that is no object is skipped.
TEST(JsonHelpersTest, ValuesAreConvertedToTheirFieldsTypes) {
  const std::pair<std::string_view, std::string_view> cases[] = {
      {R"({"unknown":1,"userName":null})", R"({"count":0})"},
      {R"({"userName":"","numbers":[],"byId":{}})", R"({"userName":"","count":0,"numbers":[],"byId":{}})"},
      {R"({"userName":12.5,"count":"200010","flag":"TRUE"})", R"({"userName":"12.5","count":200010,"flag":true})"},
      {R"({"count":2.5,"flag":0})", R"({"count":2,"flag":false})"},
      {R"({"count":3.5,"suit":"hEARTS"})", R"({"count":4,"suit":1})"},
      {R"({"suit":1,"span":25,"version":"1.20.3"})", R"({"count":0,"suit":1,"span":25,"version":"1.20.3"})"},
      {R"({"ticks":"1970-01-01T00:00:00Z","iso":"soon"})",
       R"({"count":0,"ticks":621355968000000000,"iso":"0001-01-01T00:00:00.0000000Z"})"},
      {R"({"prizes":[null,{}],"slots":[null,{}]})",
       R"({"count":0,"prizes":[{"amount":0}],"slots":[null,{"amount":0}]})"},
      {R"({"byId":{"z":{"amount":1},"skipped":2,"a":{}}})",
       R"({"count":0,"byId":{"z":{"amount":1},"a":{"amount":0}}})"},
      {R"({"texts":{"a":true,"b":null,"c":3}})", R"({"count":0,"texts":{"a":"True","b":"","c":"3"}})"},
      {R"({"abstract":[{"amount":5}]})", R"({"count":0,"abstract":[{"amount":5}]})"},
  };
  for (const auto& [read, written] : cases) EXPECT_EQ(Serialize(AutoDeserialize<Sample>(read)), written);
}

// Each text has one misfit: 2147483648 is one too many for an int, and "2.5" fails as a text
// although the number 2.5 is accepted above.
TEST(JsonHelpersTest, WhatDoesNotFitIsAnError) {
  for (const char* json :
       {"", "[]", R"({"count":2147483648})", R"({"count":"2.5"})", R"({"count":[]})", R"({"flag":"yes"})",
        R"({"suit":"Spades"})", R"({"ticks":-1})", R"({"span":"1"})", R"({"version":"1"})", R"({"numbers":[null]})",
        R"({"numbers":{}})", R"({"prizes":[1]})", R"({"byId":[]})"}) {
    EXPECT_THROW(AutoDeserialize<Sample>(json), JsonMappingError) << json;
  }
  // 1e19 is beyond 2^63, which is about 9.22e18.
  EXPECT_THROW(JsonValue(1e19).ToInt64(), JsonMappingError);
  EXPECT_EQ(JsonHelpers::Deserialize("[]"), std::nullopt);
}

// The field "ignored" is not described to the schema, so it keeps its 1 although the text offers
// 5.
struct Marked {
  int ignored = 1;
  int lives = 0;
  Suit suit = Suit::Clubs;
  std::int64_t id = 0;
  JsonMap extras;

  void DescribeJson(JsonSchema& schema) {
    // The default of 3 applies when the key is absent; an explicit null still gives 0.
    schema.Add("lives", lives, {.Key = "@Lives", .DefaultValue = 3});
    schema.Add("suit", suit, {}, JsonEncodeAsString());
    schema.Add("ID", id, {}, JsonEncodeAsString());
    schema.Add("extras", extras, {.DefaultValue = JsonMap()}, JsonDictionaryConverter<>());
  }
};

// Both names turn into the key "name", which is an error when written.
struct Clashing {
  int Name = 0;
  int name = 0;
  JSON_FIELDS(Name, name)
};

TEST(JsonHelpersTest, MarksChangeKeysDefaultsAndForms) {
  Marked marked = AutoDeserialize<Marked>(R"({"ignored":5,"suit":1,"iD":"42"})");
  marked.extras["Key"] = 1;
  // The map left by reading ignores case, so this finds "Key", keeps its spelling and replaces the
  // 1.
  marked.extras["KEY"] = 2;
  EXPECT_EQ(marked.ignored, 1);
  EXPECT_EQ(Serialize(marked), R"({"@Lives":3,"suit":"Hearts","iD":"42","extras":{"Key":2}})");
  EXPECT_EQ(AutoDeserialize<Marked>(R"({"@Lives":null})").lives, 0);
  EXPECT_THROW(Serialize(Clashing()), JsonMappingError);
}

TEST(JsonHelpersTest, DatesAreReadAsUtc) {
  // Digits after the seventh are cut off, not rounded. An offset is taken away to reach UTC: 01:30
  // at +02:00 is 23:30 on the day before. A result past the year 9999 is no date.
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"2020-02-29T23:59:59.1234567891Z", "2020-02-29T23:59:59.1234567Z"},
      {"2020-01-01T01:30:00.5+02:00", "2019-12-31T23:30:00.5000000Z"},
      {"2020-01-01 20:00-0530", "2020-01-02T01:30:00.0000000Z"},
      {"9999-12-31T23:59:59.9999999Z", "9999-12-31T23:59:59.9999999Z"},
      {"9999-12-31T23:59:59-01:00", "none"},
      {"0000-12-31T00:00:00Z", "none"},
      {"2021-02-29T00:00:00Z", "none"},
      {"2020-01-01T24:00:00Z", "none"},
      {"2020-01-01T00:00:00Z!", "none"},
  };
  for (const auto& [text, utc] : cases) {
    const auto date = DateTime::Parse(text);
    EXPECT_EQ(date ? date->ToIsoString() : "none", utc);
  }
  // A time before 1970 that is not a whole second has to come back exactly.
  const UtcTime before1970 = FromUnixMilliseconds(-1500);
  EXPECT_EQ(DateTime(before1970).Utc(), before1970);
  EXPECT_EQ(DateTime(UtcTime::min()), DateTime());
}

TEST(JsonHelpersTest, AnObjectSurvivesAFile) {
  const TemporaryFolder folder;
  // The "é" takes two bytes in UTF-8, so this also checks that text beyond ASCII comes back whole.
  JsonHelpers::SerializeToFile(JsonMap{{"a", "é"}}, folder.Path() / "a.json");
  EXPECT_EQ(JsonHelpers::ParseFile(folder.Path() / "a.json").at("a"), "é");
}

}  // namespace
}  // namespace vorlix::dorrix
