// The analytics events of a session reach the backend in order, once each, across an outage.
#include "tests/journeys/GameTest.h"

namespace vorlix {
namespace {

// Reads back the events that the sandbox's backend has stored and compares their names and order
// with what the player did. Delivered turns each stored event into a slash-joined name, and
// DeliveredOf narrows the list to the names a test asks about, so that other events in between do
// not matter. Delivery lags behind the action, so each test first waits for the last event it
// expects and only then compares the sequence; an earlier look could find it incomplete.
class AnalyticsJourney : public GameTest {
protected:
  /// "GROUP/CODE/SUBCODE" of each event that the backend holds, oldest first.
  std::vector<std::string> Delivered() {
    std::vector<std::string> names;
    for (const Json& event : sandbox->BackDoor().AnalyticsTail()) {
      std::string name = event.value("eventGroup", "");
      // Either part may be missing or null and is then left out: group STARTUP with code LOGIN and
      // sub code BEGIN gives "STARTUP/LOGIN/BEGIN", while without a sub code the name ends after
      // the code, as in "STARTUP/COMPLETE".
      for (const char* part : {"eventCode", "eventSubCode"}) {
        if (event.contains(part) && event[part].is_string()) name += "/" + event[part].get<std::string>();
      }
      names.push_back(name);
    }
    return names;
  }

  /// The names of `wanted` in the order in which they were delivered, each as often as it came.
  std::vector<std::string> DeliveredOf(std::initializer_list<std::string> wanted) {
    std::vector<std::string> found;
    for (const std::string& name : Delivered()) {
      // Repeats are kept on purpose: an event stored twice appears twice here and makes
      // ElementsAre fail.
      if (std::ranges::find(wanted, name) != wanted.end()) found.push_back(name);
    }
    return found;
  }
};

TEST_F(AnalyticsJourney, StartUpIsReportedInOrderOnceEachThoughAnswersGetLost) {
  Launch();
  FailRequests("/analytics/v1/event", {Fault::Kind::AnswerLost}, 3);
  ReachDashboard();
  WaitUntil(
      "start-up to be reported", [&] { return !DeliveredOf({"STARTUP/COMPLETE"}).empty(); }, 60s);
  EXPECT_THAT(DeliveredOf({"STARTUP/BEGIN", "STARTUP/ASSETDOWNLOAD", "STARTUP/LOGIN/BEGIN", "STARTUP/LOGIN/SUCCESS",
                           "STARTUP/LEGAL/SUCCESS", "STARTUP/COMPLETE"}),
              // Both the terms and the opt-in report the legal check, before login and again on the dashboard.
              testing::ElementsAre("STARTUP/BEGIN", "STARTUP/ASSETDOWNLOAD", "STARTUP/LEGAL/SUCCESS",
                                   "STARTUP/LEGAL/SUCCESS", "STARTUP/LOGIN/BEGIN", "STARTUP/LOGIN/SUCCESS",
                                   "STARTUP/LEGAL/SUCCESS", "STARTUP/LEGAL/SUCCESS", "STARTUP/COMPLETE"));
  std::set<std::string> uuids;
  // insert gives false for a uuid already in the set, so an event that was sent again after a lost
  // answer and stored a second time fails here.
  for (const Json& event : sandbox->BackDoor().AnalyticsTail()) EXPECT_TRUE(uuids.insert(event["uuid"]).second);
  // Each of the three lost answers must have cost one more request: with 20 stored events, at
  // least 23 requests are needed.
  EXPECT_GE(Requests("/analytics/v1/event").size(), uuids.size() + 3);

  // The wait above ended with an event stored, so back() has something to return.
  const Json complete = sandbox->BackDoor().AnalyticsTail().back();
  EXPECT_EQ(complete["userId"], UserId());
}

TEST_F(AnalyticsJourney, EventsOfAnOutageArriveWhenTheBackendIsBack) {
  ReachDashboard();
  // Start-up has to be delivered before the sandbox stops, so that the outage falls on the
  // settings events alone.
  WaitUntil(
      "start-up to be reported", [&] { return !DeliveredOf({"STARTUP/COMPLETE"}).empty(); }, 60s);
  StopSandbox();
  Click("SettingsButton");
  WaitFor("SettingsScreen");
  Click("ChatToggle");
  Click("BackButton");
  WaitUntilGone("SettingsScreen");
  // The events have to outlast half a minute without a backend, well after the screen that raised
  // them has closed.
  Run(30s);
  StartSandbox();
  WaitUntil(
      "the outage's events", [&] { return !DeliveredOf({"SETTINGS/CLOSE"}).empty(); }, 60s);
  EXPECT_THAT(DeliveredOf({"SETTINGS/TRIGGER", "SETTINGS/ENTER", "SETTINGS/BUTTON/CLICK", "SETTINGS/CLOSE"}),
              testing::ElementsAre("SETTINGS/TRIGGER", "SETTINGS/ENTER", "SETTINGS/BUTTON/CLICK", "SETTINGS/CLOSE"));
}

TEST_F(AnalyticsJourney, APurchaseInTheShopIsReportedFromTheOpeningToTheClose) {
  ReachDashboard();
  Click("ShopButton");
  Click("ChipsTab");
  Click("$0.99");
  Click("PaymentPay");
  WaitFor("Reloaded!");
  Click("OK");
  WaitUntilGone("ShopScreen");
  WaitUntil(
      "the shop's events", [&] { return !DeliveredOf({"STORE/CLOSE"}).empty(); }, 60s);
  EXPECT_THAT(DeliveredOf({"STORE/ENTER", "STORE/PURCHASE/BEGIN", "STORE/PURCHASE/SUCCESS", "STORE/CLOSE"}),
              testing::ElementsAre("STORE/ENTER", "STORE/PURCHASE/BEGIN", "STORE/PURCHASE/SUCCESS", "STORE/CLOSE"));
  for (const Json& event : sandbox->BackDoor().AnalyticsTail()) {
    // With Json() as the default the sub code stays a Json, so a null one simply compares unequal;
    // a string default would throw on it.
    if (event.value("eventGroup", "") != "STORE" || event.value("eventSubCode", Json()) != "SUCCESS") continue;
    EXPECT_EQ(event["eventAttributes"]["tile_id"], "0");
    EXPECT_EQ(event["eventAttributes"]["product_currency"], "chip");
    EXPECT_FALSE(event["eventAttributes"]["transaction_id"].get<std::string>().empty());
  }
}

TEST_F(AnalyticsJourney, TheDailyBonusAndAHandFromTheLobbyAreReportedInOrder) {
  ReachDashboard();
  Click("PlayNowTile");
  Click("PlayButton");
  WaitForState(KSTState::ROOM);
  WaitUntil(
      "a hand to be reported",
      [&] {
        // At most one button is clicked per poll, and going all in comes last, when neither
        // checking nor calling is offered. The player never folds here.
        for (const char* action : {"CheckButton", "CallButton", "AllInButton"}) {
          if (CanClick(action)) {
            Click(action);
            break;
          }
        }
        return !DeliveredOf({"POKER/HAND/COMPLETE"}).empty();
      },
      180s);
  EXPECT_THAT(DeliveredOf({"DAILYBONUS/TRIGGER", "DAILYBONUS/ENTER", "DAILYBONUS/REWARD", "DAILYBONUS/CLOSE",
                           "POKER/CONFIGURATION/TRIGGER", "POKER/CONFIGURATION/ENTER", "POKER/CONFIGURATION/SUCCESS",
                           "POKER/TABLE/TRIGGER", "POKER/TABLE/ENTER", "POKER/HAND/BEGIN", "POKER/HAND/COMPLETE"}),
              // The lobby asks for the table as the player confirms the stake.
              testing::ElementsAre("DAILYBONUS/TRIGGER", "DAILYBONUS/ENTER", "DAILYBONUS/REWARD", "DAILYBONUS/CLOSE",
                                   "POKER/CONFIGURATION/TRIGGER", "POKER/CONFIGURATION/ENTER", "POKER/TABLE/TRIGGER",
                                   "POKER/CONFIGURATION/SUCCESS", "POKER/TABLE/ENTER", "POKER/HAND/BEGIN",
                                   "POKER/HAND/COMPLETE"));
  for (const Json& event : sandbox->BackDoor().AnalyticsTail()) {
    // The sequence checked above contains this event once, so the loop does reach the expectations
    // below.
    if (event.value("eventCode", "") != "CONFIGURATION" || event.value("eventSubCode", Json()) != "TRIGGER") continue;
    EXPECT_EQ(event["eventAttributes"]["from_where"], "SelectYourStakes");
    EXPECT_EQ(event["eventAttributes"]["trigger"], "tile");
  }
}

}  // namespace
}  // namespace vorlix
