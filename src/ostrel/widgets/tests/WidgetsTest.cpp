#include <nlohmann/json.hpp>

#include "ostrel/feature_config/FeatureConfigModel.h"
#include "ostrel/widgets/Widget.h"
#include "ostrel/widgets/WidgetSystemMonoInstaller.h"
#include "tests/harness/screens/ScreenTest.h"

namespace vorlix {
namespace {

using testing::ElementsAre;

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
    widgets.clear();
    scene.reset();
  }

  IWidgetService& Service() { return scene->Services().Get<IWidgetService>(); }
  FeatureConfigModel& Config() { return scene->Services().Get<FeatureConfigModel>(); }

  template <int N>
  void Add(bool on, std::string placement) {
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

  static std::string Entry(const std::string& container, int position, int weight, bool enabled = true) {
    return fmt::format(R"({{"ContainerID":"{}","Object":"Tile","Position":"{}","Weight":{},"Enabled":{}}})", container,
                       position, weight, enabled);
  }

  std::vector<std::unique_ptr<Widget>> widgets;
};

TEST_F(WidgetsTest, ContainersShowTheirEnabledWidgetsByPositionAndThenWeight) {
  Add<1>(true, "[" + Entry("lobby", 2, 0) + "," + Entry("shop", 1, 0, false) + "]");
  Add<2>(true, "[" + Entry("lobby", 1, 5) + "]");
  Add<3>(true, "[" + Entry("lobby", 1, 10) + "]");
  Add<4>(false, "[" + Entry("lobby", 0, 0) + "]");
  Add<5>(true, "[" + Entry("lobby", 1, 10) + "]");

  EXPECT_THAT(Shown("lobby"), ElementsAre("widget3", "widget5", "widget2", "widget1"));
  EXPECT_TRUE(Shown("shop").empty());
  EXPECT_THAT(widgets[0]->AssociatedContainers(), ElementsAre("lobby", "shop"));
  EXPECT_FALSE(widgets[3]->IsAvailableForContainer("lobby"));
  EXPECT_THAT(widgets[3]->AssociatedContainers(), ElementsAre("lobby"));

  // The placement is read at every question.
  Config().Update({{"widget1Placement", "[" + Entry("lobby", 0, 0) + "]"}});
  EXPECT_EQ(Shown("lobby").front(), "widget1");

  widgets.erase(widgets.begin());
  EXPECT_EQ(Service().RegisteredWidgets().size(), 4);
}

TEST_F(WidgetsTest, AMalformedPlacementIsAnError) {
  const std::pair<const char*, std::string> cases[] = {
      {"is not a JSON array", R"({"ContainerID":"lobby"})"},
      {"lacks its Weight", R"([{"ContainerID":"lobby","Object":"Tile","Position":1,"Enabled":true}])"},
      {"Position is not a whole number",
       R"([{"ContainerID":"lobby","Object":"Tile","Position":"first","Weight":1,"Enabled":true}])"},
      {"placed twice in lobby", "[" + Entry("lobby", 1, 1) + "," + Entry("lobby", 2, 1) + "]"},
  };
  Add<1>(true, "[]");
  for (const auto& [error, placement] : cases) {
    Config().Update({{"widget1Placement", placement}});
    EXPECT_THAT([&] { widgets[0]->IsAvailableForContainer("lobby"); },
                testing::ThrowsMessage<std::invalid_argument>(testing::HasSubstr(error)));
  }
  EXPECT_THROW(Service().RepaintContainersFor(typeid(NumberedWidget<9>)), std::exception);
}

}  // namespace
}  // namespace vorlix
