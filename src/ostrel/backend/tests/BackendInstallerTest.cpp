#include "dorrix/core/tests/ScriptedBackend.h"
#include "ostrel/backend/BackendInstaller.h"
#include "ostrel/backend/DORRIXTools.h"
#include "ostrel/backend/DorrixFeatureEnvironments.h"
#include "ostrel/backend/DorrixService.h"

namespace vorlix {
namespace {

using namespace dorrix;
using testing::ElementsAre;

class LogoutService {
public:
  LogoutService(int* logouts, const DorrixContext& backend, DORRIXTools& tools)
      : _logouts(logouts), _users(backend), _tools(tools) {}

  void LogOut() {
    _users.postUsersLogout("token", _tools.Judged([this] { ++*_logouts; }));
  }

private:
  int* _logouts;
  DorrixUsersClient _users;
  DORRIXTools& _tools;
};

class BackendInstallerTest : public PlatformTest {
protected:
  BackendInstallerTest() {
    settings = Settings(Json::parse(R"({"backend": {
      "endPoint": "http://backend.test", "stage": "shared", "userSecret": "u", "maxRetries": 1,
      "qa": {"stage": "qa", "debug": true, "retryIntervalSeconds": 0.25, "retryableHttpCodes": [418]},
      "production": {"stage": "live", "appSecret": "p"}}})"));
  }

  void Override(std::string_view backendBlock) {
    settings = settings.With(Settings(Json{{"backend", Json::parse(backendBlock)}}));
  }

  std::unique_ptr<Container> Scene(Enviroment selected = Enviroment::Auto) {
    auto scene = std::make_unique<Container>(&services);
    BackendInstaller{selected}.InstallBindings(*scene);
    return scene;
  }

  ScriptedBackend backend{*this};
};

TEST_F(BackendInstallerTest, TheSelectedBlockIsLaidOverTheSharedOne) {
  EXPECT_EQ(Scene(Enviroment::Auto)->Get<DorrixEnvironment>().stage, "live");
  EXPECT_EQ(Scene(Enviroment::Integration)->Get<DorrixEnvironment>().stage, "shared");

  Override(R"({"environment": "QA"})");
  const auto scene = Scene();
  EXPECT_EQ(scene->Get<DorrixEnvironment>().stage, "qa");
  const auto& options = scene->Get<DorrixOptions>();
  EXPECT_TRUE(options.Debug);
  EXPECT_EQ(options.MaxRetries, 1);
  EXPECT_EQ(options.RetryInterval, 0.25s);
  EXPECT_THAT(options.RetryableHttpCodes, ElementsAre(418));
}

TEST_F(BackendInstallerTest, AMistakenSettingIsAUsageError) {
  Override(R"({"qa": {"retryableHttpCodes": ["503"]}})");
  EXPECT_THROW(Scene(Enviroment::QA), UsageError);
  Override(R"({"environment": "Staging"})");
  EXPECT_THROW(Scene(), UsageError);
}

TEST_F(BackendInstallerTest, RequestsDieWithTheirSceneAndTheNextSceneStartsAfresh) {
  int logouts = 0;
  const auto logOut = [&] {
    auto scene = Scene();
    scene->Bind<LogoutService>(&logouts);
    scene->Get<LogoutService>().LogOut();
    return scene;
  };
  logOut().reset();
  const auto rebuilt = logOut();
  Run(1s);
  EXPECT_EQ(logouts, 1);
}

TEST_F(BackendInstallerTest, TheNamedEnvironmentsPreferProduction) {
  EXPECT_EQ(DorrixFeatureEnvironments::Read(settings).DorrixEnvironment().appSecret, "p");
  EXPECT_EQ(DorrixFeatureEnvironments::DefaultValue(settings).DorrixEnvironment().stage, "integration");
}

TEST_F(BackendInstallerTest, TheProviderGivesOnlyTheUsersClientTheMasterSecret) {
  DorrixService service(backend.environment, settings, backend.runner);
  IDorrixService& provider = service;
  provider.SetDebug(true);
  TestLog::ExpectFault("no secret provided");
  provider.GetDorrixBalanceClient().resetMongoDB({});
  provider.GetDorrixUsersClient(DorrixOptions()).deleteUsersUser({.id = "u1"}, {});
  Step(3);

  ASSERT_EQ(backend.requests.size(), 1u);
  EXPECT_EQ(backend.requests[0].Url, "/qa/users/delete/u1");
  EXPECT_TRUE(TestLog::Contains("[Api Call][POST]"));
  EXPECT_FALSE(TestLog::Contains("[Api Call][DELETE]"));
}

}  // namespace
}  // namespace vorlix
