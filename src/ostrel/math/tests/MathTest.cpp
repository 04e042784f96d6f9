#include <gmock/gmock.h>

#include "ostrel/math/ArrayHelper.h"
#include "ostrel/math/Easer.h"
#include "ostrel/math/MathUtil.h"

namespace vorlix {
namespace {

using namespace MathUtil;
using testing::ElementsAre;

TEST(MathTest, ValuesWrapAround) {
  const std::pair<float, float> cases[] = {
      {Wrap0N(-0.5f, 2.0f), 1.5},
      {Wrap0N(2.0f, 2.0f), 0},
      {Wrap0N(-1, 95), 94},
      {DistWrapped0N(350, 10, 360), 20},
      {DiffWrappedPlusMinusHalf(0.9f, 0.1f), -0.2},
      {DiffWrappedPlusMinusHalf(10, 710, 360), 20},
      {Round(-2.5f), -2},
      {RescaleClamped(30, 0, 10, 100, 200), 200},
      {Clamp(Vector3{0, 0, 0}, {2, 0, 0}, {1, 1, 1}).X, 2},
  };
  for (const auto& [actual, expected] : cases) EXPECT_NEAR(actual, expected, 1e-5);
  EXPECT_TRUE(InWrappedRange(0.05f, 0.9f, 0.1f));
  EXPECT_FALSE(InWrappedRange(0.5f, 0.9f, 0.1f));
  EXPECT_TRUE(WrappedRangesOverlap(0.9f, 0.1f, 0.0f, 0.2f));
  EXPECT_FALSE(WrappedRangesOverlap(0.9f, 0.1f, 0.3f, 0.6f));
  EXPECT_EQ(Rescale(Vector2{}, 5), Vector2{});
  EXPECT_EQ(LerpClampedRGB({0, 0, 0, 0.5}, {1, 1, 1, 1}, 2), (ColorRGBA{1, 1, 1, 0.5}));
}

TEST(MathTest, OneDecimalOfAnAbbreviationRoundsDown) {
  const std::tuple<std::int64_t, int, const char*> cases[] = {
      {9'999, 1, "9999"},   {-50'000, 1, "-50000"},  {12'399, 1, "12.3K"},       {10'000, 1, "10.0K"},
      {12'300, 1, "12.3K"}, {1'250'000, 2, "1.20M"}, {1'000'000'000, 1, "1.0B"}, {12'399, -4, "12K"}};
  for (const auto& [input, decimals, text] : cases) EXPECT_EQ(AbbreviateNumber(input, decimals), text);
}

TEST(MathTest, AShuffleKeepsToItsLength) {
  SeededRandom random(1);
  std::vector items{1, 2, 3, 4, 5, 6, 7, 8};
  Shuffle(items, random, 6);
  EXPECT_THAT(std::span(items).last(2), ElementsAre(7, 8));
  EXPECT_FALSE(std::ranges::is_sorted(items));
}

TEST(MathTest, ContainsGoesByIdentityAndRemoveByEquality) {
  std::vector array{std::make_shared<int>(1), std::make_shared<int>(2)};
  const auto twin = std::make_shared<int>(1);
  EXPECT_FALSE(ArrayHelper::Contains(array, twin));
  ArrayHelper::AddIfUnique(array, array[1]);
  EXPECT_THAT(ArrayHelper::Remove2(array, twin), ElementsAre(array[1]));

  const std::vector numbers = ArrayHelper::Insert2(ArrayHelper::AddRange2(std::vector{1}, {3, 4}), 1, 2);
  EXPECT_THAT(ArrayHelper::Remove2(ArrayHelper::RemoveAt2(numbers, 0), 4), ElementsAre(2, 3));
  EXPECT_THROW(ArrayHelper::RemoveAt2(numbers, 4), std::out_of_range);
}

TEST(MathTest, EasingDoesNotDependOnTheFrameRate) {
  float value = 0;
  for (int frame = 0; frame < 100; ++frame) value = Easer::Towards(value, 100, 0.9f, 0.02s);
  EXPECT_NEAR(value, 99, 1e-3);
  EXPECT_NEAR(Easer::DegreesTowards(350, 10, 0.5f, 1s), 360, 1e-3);
}

TEST(MathTest, SphericalEasingFollowsTheArc) {
  const Vector3 halfway = Easer::SlerpTowards(Vector3{2, 0, 0}, Vector3{0, 4, 0}, 0.5f, 1s);
  EXPECT_NEAR(halfway.X, halfway.Y, 1e-4);
  EXPECT_NEAR(Magnitude(halfway), 3, 1e-4);
  EXPECT_NEAR(Magnitude(Easer::SlerpTowards(Vector3{1, 0, 0}, Vector3{-1, 0, 0}, 0.5f, 1s)), 1, 1e-4);

  const Quaternion quarterTurnNegated{0, 0, -std::sqrt(0.5f), -std::sqrt(0.5f)};
  EXPECT_NEAR(Easer::SlerpTowards(Quaternion{}, quarterTurnNegated, 0.5f, 1s).Z, 0.38268, 1e-4);
  EXPECT_NEAR(Easer::Towards(Quaternion{}, quarterTurnNegated, 0.5f, 1s).Z, 0.38268, 1e-4);
}

}  // namespace
}  // namespace vorlix
