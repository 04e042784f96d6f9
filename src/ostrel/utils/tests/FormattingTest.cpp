/*
 * Checks the coin, ordinal, time, e-mail, token and payload helpers against fixed inputs,
 * including limits and halfway values.
 */
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "ostrel/utils/EmailValidator.h"
#include "ostrel/utils/FormattingTools.h"
#include "ostrel/utils/Payload.h"
#include "ostrel/utils/TimeSpanFormat.h"
#include "ostrel/utils/TokensTween.h"

namespace vorlix {
namespace {

TEST(FormattingTest, Coins) {
  using enum CoinFormat;
  const std::tuple<CoinFormat, std::int64_t, const char*> cases[] = {
      {Plain, 0, "0"},
      {Commas, -123'456, "-123,456"},
      {Commas, INT64_MIN, "-9,223,372,036,854,775,808"},
      {M_K_C, 999, "999"},
      {M_K_C, 1'000, "1K"},
      {M_K_C, 1'150, "1.2K"},
      {M_K_C, 100'000, "100K"},
      {M_K_C, -5'000, "-5,000"},
      {M_K_C, 2'500'000'000, "2500M"},
      {B_M_K_C, 999'999'999, "1000M"},
      {B_M_K_C, 1'000'000'000, "1B"},
      {T_B_M_K_C, INT64_MAX, "9223372T"},
      {TenT_TenB_TenM_TenK_C, 9'999, "9,999"},
      {TenT_TenB_TenM_TenK_C, 9'999'999, "10000K"},
      {PlainOver10K, 9'999, "9999"},
      {PlainOver10K, 10'000, "10,000"},
      {PlainOver10K, -20'000, "-20000"},
      {CommaOver10KWithMillionsShortHand, 999'999, "999,999"},
      {CommaOver10KWithMillionsShortHand, 1'500'000, "1.5M"},
  };
  // No decimal amount is passed, so these cases show at most one place.
  for (const auto& [format, amount, text] : cases) EXPECT_EQ(FormattingTools::FormatCoins(amount, format), text);
  // 12,045 is 1,204 and a half steps of 10, which round up to 1,205; the zero after the dot has to
  // survive.
  EXPECT_EQ(FormattingTools::FormatCoins(12'045, M_K_C, DecimalAmount::Double), "12.05K");
}

TEST(FormattingTest, Ordinals) {
  std::string all;
  // Joined into one text, so that a single comparison covers the empty suffix below 1 and the "th"
  // of 11, 13 and 111.
  for (const int number : {-3, 0, 1, 2, 3, 4, 11, 13, 22, 111}) all += FormattingTools::IntToOrdinal(number) + " ";
  EXPECT_EQ(all, "-3 0 1st 2nd 3rd 4th 11th 13th 22nd 111th ");
}

TEST(FormattingTest, TimeSpans) {
  // Chosen to exceed a day and to end just short of a full second, so that the split into days and
  // the cutting of decimals both show.
  const std::chrono::milliseconds span = 76h + 5min + 59s + 990ms;
  EXPECT_EQ(FormatTimeSpan(span, "mm\\:ss"), "05:59");
  // The "%" writes nothing, which leaves the lone d.
  EXPECT_EQ(FormatTimeSpan(span, "%d"), "3");
  EXPECT_EQ(FormatTimeSpan(span, "d'd 'hh\\h s.f"), "3d 04h 59.9");
  // The quote is never closed, so "open" is literal to the end.
  EXPECT_EQ(FormatTimeSpan(span, "m'open"), "5open");
}

TEST(FormattingTest, EmailAddresses) {
  // Covers a domain with a leading digit and a final dot, escaped quotes and an "@" inside a
  // quoted part, a line break followed by a blank, and letters of two and three bytes.
  for (const char* good :
       {"a.b+c@mail.example.org", "x@1a.b.", "\"Mr \\\"X\\\"@home\"@a.bc", "\"a\r\n b\"@a.b", "zoë@bücher.中国"}) {
    EXPECT_TRUE(EmailValidator::CheckEmail(good)) << good;
  }
  // Among these are a capital outside quotes, a last label that begins or ends with a digit, a
  // line break with no blank after it, a backslash that escapes the closing quote, a four-byte
  // character and a character cut off after its first byte.
  for (const char* bad : {"", "Ann@a.bc", "a.bc", "a@bc", "a@b.1c", "a@b.c1", "a..b@c.d", "@a.b", "a@-b.c", "a@b-.c",
                          "a@b.c\n", "\"a\r\nb\"@a.b", "\"a\\\"@a.b", "😀@a.b", "a@b.c\xC3"}) {
    EXPECT_FALSE(EmailValidator::CheckEmail(bad)) << bad;
  }
}

TEST(TokensTweenTest, TruncatesTowardsTheStartAndLandsExactly) {
  // The change is about -333.3, cut to -333, which leaves 667.
  EXPECT_EQ(TokensTween::TokenLerp(1000, 0, 0.3333f), 667);
  TokensTween tween(1, INT64_MAX, 1s);
  tween.Update(1s);
  // A double can't hold the distance 2^63 - 2 exactly, so this passes only because TokenLerp
  // returns the end itself at 1.
  EXPECT_EQ(tween.Value(), INT64_MAX);
}

TEST(PayloadTest, ReadsBackWhateverTheSpellingAndKeepsItsOrder) {
  Payload payload{{"name", "Ring"}, {"seats", 9}, {"rake", 0.5f}, {"open", true}, {"ids", std::vector{1, 2}}};
  // Written first as an int and now in 64 bits, the value is stored alike both times, so Get<int>
  // finds it, and the key keeps its second place.
  payload.Set("seats", std::int64_t{5});

  EXPECT_EQ(payload.Get<std::string>("name"), "Ring");
  EXPECT_EQ(payload.Get<int>("seats"), 5);
  EXPECT_EQ(payload.Get<std::vector<int>>("ids"), (std::vector{1, 2}));
  // Get doesn't convert between kinds: a text asked for as a number gives nothing.
  EXPECT_EQ(payload.Get<int>("name"), std::nullopt);
  EXPECT_EQ(payload.Find("open")->ToString(), "True");
  // The vector has no JSON form here and becomes null, while 0.5f widens to a double without loss
  // and so prints as 0.5.
  EXPECT_EQ(payload.ToJson().dump(), R"({"name":"Ring","seats":5,"rake":0.5,"open":true,"ids":null})");
}

}  // namespace
}  // namespace vorlix
