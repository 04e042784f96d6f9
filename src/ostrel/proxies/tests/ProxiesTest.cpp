/*
 * Tests two scene components with real config and user models and a popup service that records
 * what it is asked to show. The first test drives `OpenPopupProxy` through its switch states, the
 * second instantiates `UserCheckerProxy` objects for a guest and for a linked player.
 */
#include <nlohmann/json.hpp>

#include "ostrel/authentication/User.h"
#include "ostrel/feature_config/FeatureConfigModel.h"
#include "ostrel/proxies/view/OpenPopupProxy.h"
#include "tests/harness/QuietPopups.h"
#include "tests/harness/SceneTest.h"

namespace vorlix {
namespace {

// Writes dialogs as "title: message" and marks a popup with "queued " when it was to be enqueued,
// so one list shows which path was taken.
class RecordedPopups final : public QuietPopups {
  using Text = const std::string&;

public:
  void ShowMessageDialog(Text title, Text message, Text, Action, Action, bool) override {
    shown.push_back(title + ": " + message);
  }
  void ShowModalScreen(Text name, bool enqueue, std::any, Action, bool) override {
    shown.push_back(enqueue ? "queued " + name : name);
  }

  std::vector<std::string> shown;
};

class ProxiesTest : public SceneTest {
protected:
  ProxiesTest() {
    Services().Bind<RecordedPopups>().As<IPopupService>();
    Services().Bind<FeatureConfigModel>().As<IFeatureConfigModel>();
    Services().Bind<User>().As<IUser>();
    Services().Bind<UserModel>().As<IUserModel>();
    scene->Start();
  }

  Container& Services() { return scene->Services(); }
};

// An empty key needs no switch, so "" and "on" open the popup; "off" and the unknown "missing"
// both give the dialog.
TEST_F(ProxiesTest, APopupOpensUnlessItsSwitchIsOffOrMissing) {
  Services().Get<FeatureConfigModel>().Update({{"on", true}, {"off", false}});
  auto& proxy = scene->Instantiate<OpenPopupProxy>("GigsButton");
  for (const char* key : {"", "on", "off", "missing"}) {
    proxy.isActiveKey = key;
    proxy.OpenPopup();
  }
  EXPECT_THAT(Services().Get<RecordedPopups>().shown,
              testing::ElementsAre("queued GigsPopup", "queued GigsPopup", "Gigs: Feature not available.",
                                   "Gigs: Feature not available."));
}

TEST_F(ProxiesTest, UserChecksApplyUntilOneDoesNotHold) {
  for (const bool linked : {false, true}) {
    // Set before the objects are made, because the checks run once, on injection.
    Services().Get<IUser>().SetProfile({{"hasFacebook", linked}});
    QQuickItem* const objects = scene->Instantiate("CheckedObjects");
    Step();
    // The search includes inactive objects, so a null means that the object was destroyed and not
    // merely hidden.
    EXPECT_EQ(FindObject(objects, "GuestsOnly", Search::IncludeInactive) == nullptr, linked);
    EXPECT_EQ(FindObject(objects, "LinkedOnly") != nullptr, linked);
    EXPECT_TRUE(FindObject(objects, "StopsEarly"));
  }
}

}  // namespace
}  // namespace vorlix
