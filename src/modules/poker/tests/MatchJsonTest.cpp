/*
 * Checks through the public functions what the reader forgives, what it refuses and what the
 * writer leaves out.
 */
#include <gmock/gmock.h>

#include "modules/poker/MatchJson.h"

namespace vorlix {
namespace {

TEST(MatchJson, ReadsLeniently) {
  const auto state = ReadMatchJson<GameStateDTO>(R"({
    "seat": "3", "stack": 9007199254740993, "bet": 20.0, "contribution": "2.5", "hand": null, "novelty": {"a": 1},
    "profile": {"earliestCreationDate": "1970-01-02T00:00:00Z", "progressions": {"global-vlx": 7}}})");
  EXPECT_EQ(state.seat, 3);
  // This is 2^53 + 1, which a double cannot hold, so the stack must not be read by way of one.
  EXPECT_EQ(state.stack, 9007199254740993);
  EXPECT_EQ(state.bet, 20);
  EXPECT_EQ(state.contribution, 2.5);
  EXPECT_EQ(state.profile->earliestCreationDate, UtcTime{24h});
  EXPECT_EQ(state.profile->progressions.globalVlx, "7");
  // An absent list leaves the optional empty, while an empty list fills it with no items.
  EXPECT_FALSE(state.pots);
  EXPECT_TRUE(ReadMatchJson<GameStateDTO>(R"({"pots": []})").pots);
}

TEST(MatchJson, RefusesWhatDoesNotFit) {
  // 4294967296 is 2^32, too large for the seat, and 1e300 is too large for the 64-bit stack. The
  // last case shows that a misfit deep inside a nested record refuses the whole message.
  for (const char* text : {"MyNotValidJSON{}{{{{23321////", "null", "[]", R"({"seat": 4294967296})",
                           R"({"stack": 1e300})", R"({"seat": "three"})", R"({"players": {}})", R"({"playing": "x"})",
                           R"({"contribution": "nan"})", R"({"profile": {"stats": 5}})"}) {
    EXPECT_THROW(ReadMatchJson<GameStateDTO>(text), MatchJsonError) << text;
  }
}

TEST(MatchJson, WritesRequestsWithoutTheirEmptyFields) {
  PokerMatchOptionDTO options;
  // A new request already holds a debug record, so it is written here and can be dereferenced
  // below. False and an empty text are values, not gaps, and stay.
  EXPECT_EQ(WriteMatchJson(options), R"({"debug":{"control_bots":false,"send_analytics":false}})");

  options.table_config_id = "t1";
  options.table_config_mode = "";
  options.debug->number_fill_bots = -1;
  EXPECT_EQ(WriteMatchJson(options), R"({"table_config_id":"t1","table_config_mode":"","debug":)"
                                     R"({"number_fill_bots":-1,"control_bots":false,"send_analytics":false}})");
}

}  // namespace
}  // namespace vorlix
