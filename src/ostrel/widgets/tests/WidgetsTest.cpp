/*
 * Follows widgets from their JSON placement to the children of a container on a screen. The first
 * fixture adds numbered widgets, each with its own configuration keys, and checks what the service
 * answers. The second builds on it with templates whose roots stay in the initializing state until
 * the test calls BecomeReady. That lets a test choose the order of arrival and send requests in
 * the middle of a repaint.
 */
#include <nlohmann/json.hpp>

#include "ostrel/feature_config/FeatureConfigModel.h"
#include "ostrel/widgets/Widget.h"
#include "ostrel/widgets/WidgetSystemMonoInstaller.h"
#include "ostrel/widgets/tests/view/ArrivingWidget.h"
#include "ostrel/widgets/view/WidgetContainers.h"
#include "tests/harness/screens/ScreenTest.h"

namespace vorlix {
namespace {

using testing::ElementsAre;

// The number gives each widget its own type, which RepaintContainersFor looks up, and its own
// keys: widget 1 is switched by "widget1" and placed by "widget1Placement".
template <int N>
class NumberedWidget final : public Widget {
public:
  NumberedWidget() : Widget({.IsActiveKey = Key(), .WidgetConfigurationFeature = Key() + "Placement"}) {}

  static std::string Key() { return "widget" + std::to_string(N); }
};

class WidgetsTest : public ScreenTest {
protected:
  WidgetsTest() {
    scene->Services().Bind<FeatureConfigModel>().As<IFeatureConfigModel>();
    WidgetSystemMonoInstaller{}.InstallBindings(scene->Services());
    Start();
  }
  ~WidgetsTest() override {
    // The widgets go first, because each one still calls the service in the scene's container when
    // its registration ends.
    widgets.clear();
    scene.reset();
  }

  IWidgetService& Service() { return scene->Services().Get<IWidgetService>(); }
  FeatureConfigModel& Config() { return scene->Services().Get<FeatureConfigModel>(); }

  template <int N>
  void Add(bool on, std::string placement) {
    // `on` sets only the switch; the widget is registered either way.
    Config().Update({{NumberedWidget<N>::Key(), on}, {NumberedWidget<N>::Key() + "Placement", std::move(placement)}});
    auto widget = std::make_unique<NumberedWidget<N>>();
    widget->Inject(scene->Services());
    widgets.push_back(std::move(widget));
  }

  /// The widgets that the container would show, by their keys.
  std::vector<std::string> Shown(const std::string& containerID) {
    std::vector<std::string> shown;
    for (const WidgetConfiguration& entry : Service().GetRegisteredWidgets(containerID)) {
      shown.push_back(entry.Widget->FeatureActiveKey());
    }
    return shown;
  }

  // Position is written as a quoted string and Weight as a bare number, so both spellings of an
  // integer are exercised.
  static std::string Entry(const std::string& container, int position, int weight, bool enabled = true,
                           const std::string& object = "Tile") {
    return fmt::format(R"({{"ContainerID":"{}","Object":"{}","Position":"{}","Weight":{},"Enabled":{}}})", container,
                       object, position, weight, enabled);
  }

  std::vector<std::unique_ptr<Widget>> widgets;
};

TEST_F(WidgetsTest, ContainersShowTheirEnabledWidgetsByPositionAndThenWeight) {
  Add<1>(true, "[" + Entry("lobby", 2, 0) + "," + Entry("shop", 1, 0, false) + "]");
  Add<2>(true, "[" + Entry("lobby", 1, 5) + "]");
  Add<3>(true, "[" + Entry("lobby", 1, 10) + "]");
  Add<4>(false, "[" + Entry("lobby", 0, 0) + "]");
  Add<5>(true, "[" + Entry("lobby", 1, 10) + "]");

  // Position decides first, so widget1 at 2 comes last. At position 1 the weights 10, 10 and 5
  // give widget3, widget5, widget2, with widget3 ahead of widget5 because it registered earlier.
  // widget4 would lead from position 0, but it is switched off.
  EXPECT_THAT(Shown("lobby"), ElementsAre("widget3", "widget5", "widget2", "widget1"));
  // The only entry for the shop is disabled, yet the next check still finds the shop among the
  // associated containers.
  EXPECT_TRUE(Shown("shop").empty());
  EXPECT_THAT(widgets[0]->AssociatedContainers(), ElementsAre("lobby", "shop"));
  EXPECT_FALSE(widgets[3]->IsAvailableForContainer("lobby"));
  EXPECT_THAT(widgets[3]->AssociatedContainers(), ElementsAre("lobby"));

  // The placement is read at every question.
  Config().Update({{"widget1Placement", "[" + Entry("lobby", 0, 0) + "]"}});
  // Position 0 now puts it ahead of the three widgets at position 1.
  EXPECT_EQ(Shown("lobby").front(), "widget1");

  // Destroying the widget is enough to unregister it, which takes the five down to four.
  widgets.erase(widgets.begin());
  EXPECT_EQ(Service().RegisteredWidgets().size(), 4);
}

TEST_F(WidgetsTest, AMalformedPlacementIsAnError) {
  // Each case pairs a part of the expected message with the placement that causes it. The entries
  // of the last case are sound one by one and clash only in their container.
  const std::pair<const char*, std::string> cases[] = {
      {"is not a JSON array", R"({"ContainerID":"lobby"})"},
      {"lacks its Weight", R"([{"ContainerID":"lobby","Object":"Tile","Position":1,"Enabled":true}])"},
      {"Position is not a whole number",
       R"([{"ContainerID":"lobby","Object":"Tile","Position":"first","Weight":1,"Enabled":true}])"},
      {"placed twice in lobby", "[" + Entry("lobby", 1, 1) + "," + Entry("lobby", 2, 1) + "]"},
  };
  // An empty array is a valid placement that names no container.
  Add<1>(true, "[]");
  for (const auto& [error, placement] : cases) {
    Config().Update({{"widget1Placement", placement}});
    EXPECT_THAT([&] { widgets[0]->IsAvailableForContainer("lobby"); },
                testing::ThrowsMessage<std::invalid_argument>(testing::HasSubstr(error)));
  }
  // No widget of this type was added, so the lookup by type fails.
  EXPECT_THROW(Service().RepaintContainersFor(typeid(NumberedWidget<9>)), std::exception);
}

class WidgetContainersTest : public WidgetsTest {
protected:
  WidgetContainersTest() { LoadTemplates({"WidgetShelf", "Tile", "Ribbon"}); }

  IWidgetContainer& ContainerOf(std::string_view name) {
    return *ComponentIn<AbstractWidgetContainerBase>(FindObject(shelf, name));
  }

  /// The names of the container's children, in their order.
  static std::vector<std::string> Children(const IWidgetContainer& container) {
    std::vector<std::string> names;
    for (const QQuickItem* child : container.ContainerTransform()->childItems()) {
      names.push_back(child->objectName().toStdString());
    }
    return names;
  }

  /// The widgets that have been made for the container and wait to be ready, in the order in which they were made.
  std::vector<ArrivingWidget*> Waiting(const IWidgetContainer& container) {
    // Lets the loop run first, so that objects still being made can join the children.
    Run(0.1s);
    std::vector<ArrivingWidget*> waiting;
    for (QQuickItem* child : container.ContainerTransform()->childItems()) {
      auto* const widget = qobject_cast<ArrivingWidget*>(child);
      // Separators fail the cast, and widgets that are already ready fail the state check.
      if (widget && widget->State() == InitializationState::Initializing) waiting.push_back(widget);
    }
    return waiting;
  }

  /// Repaints the container and lets its widgets arrive, the last made first.
  std::vector<std::string> Repainted(IWidgetContainer& container) {
    container.RepaintWidgets();
    const std::vector<ArrivingWidget*> waiting = Waiting(container);
    // With the last made ready first, a container that placed widgets by arrival would show them
    // in the wrong order.
    for (auto widget = waiting.rbegin(); widget != waiting.rend(); ++widget) {
      (*widget)->BecomeReady();
      Run(0.1s);
    }
    return Children(container);
  }

  QQuickItem* shelf = scene->Instantiate("WidgetShelf");
};

TEST_F(WidgetContainersTest, EachKindPlacesItsWidgetsByIndexWhateverTheOrderOfArrival) {
  Add<1>(true, "[" + Entry("listed", 2, 0, true, "Ribbon") + "," + Entry("separated", 1, 0, true, "Ribbon") + "," +
                   Entry("slots", 3, 0, true, "Ribbon") + "]");
  Add<2>(true, "[" + Entry("listed", 1, 0) + "," + Entry("separated", 2, 0) + "," + Entry("slots", 1, 0) + "]");
  // This widget asks for slot 1 with the same weight as widget2, which registered earlier and so
  // keeps the slot.
  Add<3>(true, "[" + Entry("separated", 3, 0, true, "Ribbon") + "," + Entry("slots", 1, 0, true, "Ribbon") + "]");

  EXPECT_THAT(Repainted(ContainerOf("Listed")), ElementsAre("Tile", "Ribbon"));
  // A slot goes to the first widget that asks for it, and the empty one in the middle takes no place.
  EXPECT_THAT(Repainted(ContainerOf("Slots")), ElementsAre("Tile", "Ribbon"));
  // The second round shows that a repaint also clears the old separators; otherwise they would
  // pile up. Widgets take the indexes 0, 2 and 4, separators 1 and 3.
  for (int repaint = 0; repaint < 2; ++repaint) {
    EXPECT_THAT(Repainted(ContainerOf("Separated")), ElementsAre("Ribbon", "Separator", "Tile", "Separator", "Ribbon"));
  }
  EXPECT_TRUE(ContainerOf("Separated").ContainsWidgets());
}

TEST_F(WidgetContainersTest, RequestsDuringARepaintMakeOneMoreRepaint) {
  Add<1>(true, "[" + Entry("listed", 1, 0) + "]");
  IWidgetContainer& container = ContainerOf("Listed");
  container.RepaintWidgets();
  // The pointer turns null once the next repaint destroys the widget. A raw pointer could equal
  // the address of a new one.
  const QPointer<ArrivingWidget> first = Waiting(container).at(0);

  // The count of requests goes from 1 to 4, but the three extra ones are merged into a single
  // repaint.
  for (int request = 0; request < 3; ++request) container.RepaintWidgets();
  EXPECT_THAT(Waiting(container), ElementsAre(first.data())) << "the running repaint goes on";

  first->BecomeReady();
  const std::vector<ArrivingWidget*> again = Waiting(container);
  ASSERT_EQ(again.size(), 1u);
  EXPECT_NE(again[0], first.data());
  again[0]->BecomeReady();
  // The second repaint had no requests of its own, so no third one follows.
  EXPECT_TRUE(Waiting(container).empty());
  EXPECT_THAT(Children(container), ElementsAre("Tile"));

  // A repaint that finds nothing is over at once, and leaves the container ready for the next.
  Config().Update({{"widget1", false}});
  container.RepaintWidgets();
  Run(0.1s);
  EXPECT_TRUE(Children(container).empty());
  EXPECT_FALSE(container.ContainsWidgets());
  Config().Update({{"widget1", true}});
  container.RepaintWidgets();
  // Had the empty repaint left its request counted, this one would have been swallowed and nothing
  // would be waiting.
  EXPECT_EQ(Waiting(container).size(), 1u);
}

}  // namespace
}  // namespace vorlix
