#include <nlohmann/json.hpp>

#include "dorrix/core/tests/ScriptedBackend.h"
#include "ostrel/backend/DORRIXTools.h"
#include "ostrel/device/IDeviceInfoService.h"
#include "ostrel/feature_config/FeatureConfigFetchService.h"
#include "ostrel/feature_config/FeatureConfigModel.h"
#include "ostrel/feature_config/view/FeatureConfigViews.h"
#include "tests/harness/SceneTest.h"

namespace vorlix {
namespace {

using testing::ElementsAre;
using testing::Optional;

TEST(FeatureConfigModelTest, ConvertsWhatCanBeConverted) {
  const struct {
    Json value;
    std::optional<bool> asBool;
    std::optional<int> asInt;
    std::optional<std::int64_t> asLong;
  } cases[] = {
      {"TRUE ", true, {}, {}},
      {"1", {}, 1, 1},
      {1, true, 1, 1},
      {" +42 ", {}, 42, 42},
      {"42.0", {}, {}, {}},
      {"", {}, {}, {}},
      {nullptr, false, {}, {}},
      {Json::array(), {}, {}, {}},
      {"-5000000000", {}, {}, -5'000'000'000},
  };
  for (const auto& [value, asBool, asInt, asLong] : cases) {
    SCOPED_TRACE(value.dump());
    FeatureConfigModel model;
    model.Update({{"key", value}});
    EXPECT_EQ(model.TryGetConfigValueAsBool("key"), asBool);
    EXPECT_EQ(model.TryGetConfigValueAsInt("key"), asInt);
    EXPECT_EQ(model.TryGetConfigValueAsLong("key"), asLong);
  }
}

TEST(FeatureConfigModelTest, MergesAndTellsAMissingKeyFromAMissingMap) {
  FeatureConfigModel model;
  EXPECT_THAT([&] { model.GetConfigValue("a"); },
              testing::ThrowsMessage<std::logic_error>("Feature configurations map is null."));
  model.Update({{"a", "[1, 2]"}, {"b", "old"}});
  model.Update({{"b", "new"}});
  EXPECT_THAT(model.TryGetConfigValueAsType<std::vector<int>>("a"), Optional(ElementsAre(1, 2)));
  EXPECT_EQ(model.TryGetConfigValueAsType<std::vector<int>>("b"), std::nullopt);
  EXPECT_EQ(model.GetConfigValueString("b"), "new");
  EXPECT_THROW(model.GetConfigValue("c"), ConfigKeyNotFoundException);
}

class FeatureConfigFetchTest : public PlatformTest, private IDeviceInfoService {
protected:
  const DeviceInfoModel& GetDeviceInfo() const override { return _device; }

  dorrix::ScriptedBackend backend{*this};
  DORRIXTools tools;
  FeatureConfigModel model;
  FeatureConfigFetchService service{{"minVersion"}, backend.context, tools, model, *this};

private:
  DeviceInfoModel _device;
};

TEST_F(FeatureConfigFetchTest, KeysAskedForGoOutAsJsonAndAnswersAreMergedIntoTheModel) {
  model.Update({{"minVersion", "1.0.0"}, {"kept", "yes"}});
  backend.Reply(200, R"([{"key":"offer","value":{"offer":"sku\"1"}}])");
  bool done = false;
  service.FetchUserConfigValuesByKey({"offer", R"(a"],["b)"}, "token", [&] { done = true; }, {});
  Step(3);
  ASSERT_TRUE(done);
  const std::string target = backend.requests.back().Url;
  const std::string query = text::PercentDecode(target.substr(target.find("keys=") + 5));
  EXPECT_EQ(Json::parse(query), Json::array({"offer", R"(a"],["b)"}));
  EXPECT_EQ(model.GetConfigValueString("offer"), R"(sku"1)");
  EXPECT_EQ(model.GetConfigValueString("kept"), "yes");
  EXPECT_EQ(model.GetConfigValueString("minVersion"), "1.0.0");
}

using FeatureGateTest = SceneTest;

TEST_F(FeatureGateTest, GatesFollowTheirSwitches) {
  scene->Services().Bind<FeatureConfigModel>().As<IFeatureConfigModel>();
  scene->Services().Get<FeatureConfigModel>().Update({{"on", "true"}, {"off", "false"}});
  scene->Start();
  scene->Instantiate("FeatureGates");
  Step();
  for (const char* shown : {"noKeys", "anyOn"}) EXPECT_TRUE(Shows(shown)) << shown;
  for (const char* gone : {"allWithMissing", "doomed"}) EXPECT_FALSE(Shows(gone)) << gone;
  EXPECT_TRUE(Get<Component>("woken").IsComponentEnabled());
  EXPECT_TRUE(Get<Component>("spared").IsComponentEnabled());
}

}  // namespace
}  // namespace vorlix
