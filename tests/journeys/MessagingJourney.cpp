// Marketing messages: the welcome message of a new player, a button for each kind of link, and opened notifications.
#include "modules/messaging/IMessagingService.h"
#include "platform/vendors/messaging/MessagingKit.h"
#include "tests/journeys/GameTest.h"

namespace vorlix {
namespace {

constexpr char DebugMessage[] = "Debug.TriggerInAppMessage";

class MessagingJourney : public GameTest {
protected:
  /// Logs in as a new guest, and stops where the welcome message shows.
  void ReachWelcomeMessage() {
    Launch();
    WaitUntil(
        "the welcome message",
        [&] {
          if (Shows("InAppMessageButton0")) return true;
          for (const char* target : {"ContinueButton", "MandatoryCheckbox", "GuestButton", "CollectDailyBonusButton"}) {
            if (CanClick(target)) {
              Click(target);
              break;
            }
          }
          Run(0.2s);
          return false;
        },
        120s);
  }

  void ShowTestMessage() {
    Service<IMessagingService>().TriggerInappEvent(DebugMessage, {}, true);
    WaitFor("InAppMessageButton0");
  }

  /// The events that the backend holds of `group`, as "GROUP/CODE/SUBCODE", oldest first.
  std::vector<std::string> Delivered(std::string_view group) {
    std::vector<std::string> names;
    for (const Json& event : sandbox->BackDoor().AnalyticsTail()) {
      if (event.value("eventGroup", "") != group) continue;
      std::string name = event.value("eventGroup", "");
      for (const char* part : {"eventCode", "eventSubCode"}) {
        if (event.contains(part) && event[part].is_string()) name += "/" + event[part].get<std::string>();
      }
      names.push_back(name);
    }
    return names;
  }
};

TEST_F(MessagingJourney, TheWelcomeMessageOpensTheShopAndComesOncePerPlayer) {
  ReachWelcomeMessage();
  EXPECT_EQ(TextOf("InAppMessageTitle"), "Welcome to the tables!");
  Run(1s);
  Snapshot("message-welcome");
  Click("InAppMessageButton0");
  WaitFor("ShopScreen");
  WaitUntilGone("InAppMessage");
  WaitFor("ChipsTile0");
  WaitUntil(
      "the message's events", [&] { return Delivered("POPUP").size() >= 3; }, 60s);
  EXPECT_THAT(Delivered("POPUP"), testing::ElementsAre("POPUP/SHOW", "POPUP/CLICK", "POPUP/CLOSE"));

  // The next session's first dashboard has nothing new to say.
  Quit();
  Launch();
  ReachDashboard();
  Run(2s);
  EXPECT_FALSE(Shows("InAppMessage"));
  EXPECT_EQ(std::ranges::count(Delivered("POPUP"), "POPUP/SHOW"), 1);
}

TEST_F(MessagingJourney, EveryKindOfLinkIsFollowedFromAMessageButton) {
  ReachDashboard();
  ShowTestMessage();
  Run(1s);
  Snapshot("message-links");

  // OpenURL: the browser, and the dashboard stays.
  Click("InAppMessageButton1");
  WaitUntilGone("InAppMessage");
  EXPECT_THAT(device.openedUrls, testing::Contains("https://www.vorlix.example/news.html"));

  // OpenStore on the gold tab.
  ShowTestMessage();
  Click("InAppMessageButton4");
  WaitFor("ShopScreen");
  WaitFor("GoldTile0");
  Click("CloseShop");
  WaitUntilGone("ShopScreen");

  // Purchase: the store's own payment, and the chips.
  const std::int64_t before = BackendBalance("chip");
  ShowTestMessage();
  Click("InAppMessageButton0");
  Click("Purchase");
  WaitFor("PaymentPay");
  Click("PaymentPay");
  WaitFor("Your purchase is ready!");
  Click("OK");
  WaitUntil("the chips to arrive", [&] { return BackendBalance("chip") > before; });

  // OpenFreshLooks: the looks shop.
  ShowTestMessage();
  Click("InAppMessageButton3");
  WaitFor("\"Rookie\"");
  Click("CloseFreshLooks");
  WaitUntilGone("FreshLooksScreen");

  // Redeem: the gift's chips.
  const std::int64_t beforeGift = BackendBalance("chip");
  ShowTestMessage();
  Click("InAppMessageButton5");
  WaitUntilGone("InAppMessage");
  WaitUntil("the gift's chips", [&] { return BackendBalance("chip") > beforeGift; });
  WaitForShownBalance("chip");

  // A broken button lets the message go all the same.
  ShowTestMessage();
  Click("InAppMessageButton6");
  WaitUntilGone("InAppMessage");
  EXPECT_EQ(AppState(), KSTState::DASHBOARD);

  // PlayPoker: off to a table; the message is done with once the loading screen shows.
  ShowTestMessage();
  Click("InAppMessageButton2");
  WaitForState(KSTState::LOADING_ROOM);
  WaitUntil(
      "the message's events", [&] { return std::ranges::count(Delivered("POPUP"), "POPUP/CLOSE") == 7; }, 60s);
  EXPECT_EQ(std::ranges::count(Delivered("POPUP"), "POPUP/SHOW"), 7);
  EXPECT_THAT(Delivered("POPUP"), testing::IsSupersetOf({"POPUP/PURCHASE/BEGIN", "POPUP/PURCHASE/SUCCESS"}));
}

TEST_F(MessagingJourney, ANotificationOpenedBeforeTheSetUpRunsOnTheDashboard) {
  Launch();
  WaitUntil("the main scene", [&] { return !AppState().empty(); });
  // As if the player had launched the game from it.
  Service<LocalMessagingKit>().OpenPush({{"_sd", R"({"Type":"OpenStore","Value":"gold"})"}});
  ReachDashboard();
  WaitFor("ShopScreen");
  WaitFor("GoldTile0");
  // The pending link took the place of the welcome message.
  EXPECT_FALSE(Shows("InAppMessage"));
  Click("CloseShop");
  WaitUntilGone("ShopScreen");

  // Once set up, a notification runs at once.
  Service<LocalMessagingKit>().OpenPush({{"_sd", R"({"Type":"OpenStore","Value":"chip"})"}});
  WaitFor("ShopScreen");
  WaitFor("ChipsTile0");
}

}  // namespace
}  // namespace vorlix
