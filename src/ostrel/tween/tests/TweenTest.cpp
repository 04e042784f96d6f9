/*
 * Steps tweens by hand and checks what their subscribers hear, then samples easing curves at
 * points with known values.
 */
#include <gmock/gmock.h>

#include "ostrel/tween/Tween.h"

namespace vorlix {
namespace {

TEST(TweenTest, ReportsItsLastValueAndThenTheSpareTimeOnce) {
  FloatTween tween(0, 10, 2s);
  std::string trace;
  const Subscription values = tween.ValueUpdated.Subscribe([&](float value) { trace += fmt::format("{} ", value); });
  const Subscription end =
      tween.Completed.Subscribe([&](Seconds spare) { trace += fmt::format("+{}", spare.count()); });
  // The first step gives 2.5. The second brings the time to 2.5s of 2s, so it gives 10 and 0.5s to
  // spare, and the third finds the tween ended and writes nothing.
  for (const Seconds step : {0.5s, 2.0s, 1.0s}) tween.Update(step);

  EXPECT_EQ(trace, "2.5 10 +0.5");
  EXPECT_FALSE(tween.Running());
  EXPECT_THAT(tween.ToString(), testing::EndsWith("\nTween 0 -> 10 in 2s. _elapsed 2s"));
}

TEST(TweenTest, StaysInRangeAndStopsWithoutCompleting) {
  FloatTween tween(0, 10, 1s, Ease::Back.In);
  const Subscription end = tween.Completed.Subscribe([](Seconds) { FAIL(); });
  // Back.In is about -0.0877 halfway, which would put the value near -0.88; the 0 expected below
  // shows that it is held within the range.
  tween.Update(0.5s);
  tween.Stop();
  tween.Update(1s);
  EXPECT_EQ(tween.Value(), 0);
}

TEST(TweenTest, ASubscriberMayDestroyIt) {
  auto tween = std::make_unique<TimerTween>(0s);
  const Subscription values = tween->ValueUpdated.Subscribe([&](float) { tween.reset(); });
  // The tween dies inside this call, so Update may not touch its members once the subscriber has
  // run.
  tween->Update(0s);
  EXPECT_FALSE(tween);
}

TEST(EaseTest, CurvesPassThroughKnownPoints) {
  using namespace Ease;
  for (const GenericEaseImpl* family : {&Quad, &Cubic, &Quart, &Quint, &Sine, &Expo, &Circ, &Back, &Elastic, &Bounce}) {
    // The tolerance is wider than below because a curve may miss its end slightly: Elastic.Out
    // gives 1.000488 at 1.
    for (const float point : {0.0f, 0.5f, 1.0f}) EXPECT_NEAR(family->InOut(point), point, 1e-3);
  }
  const std::tuple<EaseFunc, float, float> cases[] = {
      {Quad.Out, 0.5, 0.75},     {Quad.InOut, 0.25, 0.125},  {Quint.In, 0.5, 0.03125},  {Back.In, 0.5, -0.0877},
      {Expo.In, 0, 0},           {Elastic.Out, 1, 1.000488}, {Sine.In, 0.5, 0.2929},    {Circ.Out, 0.5, 0.866},
      {Bounce.Out, 0.5, 0.7656}, {Bounce.Out, 0.8, 0.94},    {Bounce.Out, 0.2, 0.3025},
  };
  for (const auto& [ease, percent, eased] : cases) EXPECT_NEAR(ease(percent), eased, 1e-4) << eased;
  EXPECT_THROW(GenericEaseImpl::FromIn({}), std::invalid_argument);
}

}  // namespace
}  // namespace vorlix
