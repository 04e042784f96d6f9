/*
 * Runs the kit's gallery scene and checks it as a player meets it: by its texts, by pointer and
 * keyboard, and over time. The fixture builds a new gallery for each test, so no test depends on
 * what another left behind. Time moves through the harness's Run, Step and WaitFor, which is why
 * animations are checked after stated durations.
 */
#include <QColor>
#include <QDir>
#include <QTest>
#include <cmath>

#include "platform/scene/Widgets.h"
#include "tests/harness/SceneTest.h"

namespace vorlix {
namespace {

class KitTest : public SceneTest {
public:
  KitTest() {
    scene->Start();
    // The icons come from the compiled-in folder, so a newly added one is drawn without a change
    // here.
    QStringList icons = QDir(":/vorlix/content/kit/icons").entryList();
    scene->Instantiate("KitGallery")->setProperty("icons", icons.replaceInStrings(".svg", ""));
    Run(0.5s);
  }
};

TEST_F(KitTest, DrawsEverythingWithoutAWarning) {
  Snapshot("kit");
  EXPECT_THAT(Texts(), testing::IsSupersetOf({"1,250,000", "48.2K", "3"}));
  Resize(1920, 1080);
  Step();
}

TEST_F(KitTest, ControlsFollowThePointerAndTheKeyboard) {
  Click("Switch");
  EXPECT_TRUE(Get<Toggle>("Switch").on);

  Type("Field", "WELCOME");
  // The field keeps six characters, so the seventh letter is dropped.
  EXPECT_EQ(Get<InputField>("Field").Text(), "WELCOM");
  Get<InputField>("Field").text = "";
  EXPECT_EQ(TextOf("Field"), "Gift code");

  // The drag ends beyond the right edge, at 1.2 of the width, yet the value must stop at 1.
  Drag(Get("Slider"), {{0.3, 0.5}, {1.2, 0.5}});
  EXPECT_EQ(*Get<Slider>("Slider").value, 1);

  auto& list = Get<ScrollList>("List");
  Drag(list, {{0.5, 0.9}, {0.5, 0.3}});
  EXPECT_GT(*list.offset, 50);
  // Lets any movement left from the drag run out, so that it cannot shift the offset set next.
  Run(3s);
  list.offset = 0;
  EXPECT_EQ(list.content->mapToItem(&list, {0, 0}).y(), 0);
}

// As text is reckoned: 4.5 to 1 between the lighter and the darker colour's luminance, each with 0.05 added.
double Contrast(const QColor& one, const QColor& other) {
  const auto luminance = [](const QColor& colour) {
    // Undoes the sRGB curve, as luminance is a sum of linear light. White on black gives 1.05 /
    // 0.05, or 21.
    const auto channel = [](double c) { return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) + 0.0722 * channel(colour.blueF());
  };
  const double a = luminance(one) + 0.05, b = luminance(other) + 0.05;
  return std::max(a, b) / std::min(a, b);
}

TEST_F(KitTest, TheTextOfAFullGoldBarStaysLegible) {
  Run(1s);
  QQuickItem* const text = Find("GoldBar/Complete");
  ASSERT_NE(text, nullptr);
  const QColor ink = text->property("color").value<QColor>();
  for (const char* const gold : {"#ffe680", "#f5a316"}) EXPECT_GE(Contrast(ink, QColor(gold)), 4.5) << gold;
}

TEST_F(KitTest, AnAmountCountsUpToItsNewValue) {
  QQuickItem* const amount = scene->Find("Chips");
  amount->setProperty("value", 5'000'000'000.0);
  Run(0.2s);
  // Neither the old nor the new amount may show at this point, which proves that the count passes
  // through values between them.
  EXPECT_FALSE(Shows("1,250,000") || Shows("5,000,000,000"));
  WaitFor("5,000,000,000", 1s);
}

TEST_F(KitTest, RaysHoldStillWhileNobodyUsesTheWindowAndTurnOnFromThere) {
  QQuickItem& rays = Get("Rays");
  QTest::mouseMove(&stage.Window(), {20, 20});
  Run(1s);
  const double turning = rays.rotation();
  Run(Stage::RestAfter);
  const double rested = rays.rotation();
  EXPECT_GT(rested, turning);
  Run(2s);
  // Exact equality holds because a resting animation must not move at all.
  EXPECT_EQ(rays.rotation(), rested);

  QTest::mouseMove(&stage.Window(), {30, 30});
  Run(1s);
  // A whole turn takes 40 seconds.
  EXPECT_NEAR(rays.rotation(), rested + 9, 0.5);

  // Hidden and shown again, at rest and awake, without a warning.
  Run(Stage::RestAfter);
  rays.setVisible(false);
  Step();
  rays.setVisible(true);
  Step();
  QTest::mouseMove(&stage.Window(), {40, 40});
  Step();
  rays.setVisible(false);
  Step();
  Run(Stage::RestAfter);
  rays.setVisible(true);
  Step();
}

}  // namespace
}  // namespace vorlix
