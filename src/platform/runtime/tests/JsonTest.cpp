#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "platform/runtime/Json.h"

namespace vorlix {
namespace {

using testing::HasSubstr;

std::string Nested(int levels, std::string_view open = "[", std::string_view close = "]") {
  std::string text;
  for (int level = 0; level < levels; ++level) text += open;
  text += "0";
  for (int level = 0; level < levels; ++level) text += close;
  return text;
}

TEST(BoundedJsonTest, TakesSixtyFourLevelsAndRefusesSixtyFive) {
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
  for (const char* const text : {"", "{", "[1,]", "{\"a\" 1}", "[] []", "\"open"}) {
    SCOPED_TRACE(text);
    EXPECT_THAT([&] { ParseBoundedJson<Json>(text); }, testing::ThrowsMessage<BadJson>(HasSubstr("parse_error")));
  }
}

}  // namespace
}  // namespace vorlix
