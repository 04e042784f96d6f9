/*
 * Runs the promotion service against scripted backend replies, fake pictures and a clock that the
 * tests move. The fixture writes each event and callback into `events` as text, so a test can
 * check what happened and in which order. A typical test fetches a list, clears `events`, moves
 * the time and compares what was added.
 */
#include "dorrix/core/tests/ScriptedBackend.h"
#include "ostrel/assets/IImageLoadingService.h"
#include "ostrel/authentication/IUserService.h"
#include "ostrel/authentication/tests/FakeSession.h"
#include "ostrel/backend/DORRIXTools.h"
#include "ostrel/promotions/PromotionService.h"

namespace vorlix {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The service needs just the logout event of the base class. `UserModel` throws, so a test would
// notice if it were used.
class FakeUserService final : public IUserService {
public:
  IUserModel& UserModel() const override { throw std::logic_error("not used"); }
  void AttemptAutoLogin() override {}
  void LoginAsGuest() override {}
  void LoginAsFb() override {}
  void Logout(bool, std::optional<std::string>, std::optional<std::string>, Action) override {}
  void LinkGuestToFacebook() override {}
  void ConvertGuestToFacebook() override {}
};

/// Every address but "missing" gives a picture, at once.
class FakeImages final : public IImageLoadingService {
public:
  void DownloadImage(const std::string&, const std::string&, Callback<Sprite>, bool, bool) override {}
  void DownloadImages(const std::vector<std::string>& urls, const std::string& folder,
                      Callback<const SpritesByUrl&> callback, bool, bool) override {
    // Checks the folder on each download, in whichever test it happens.
    EXPECT_EQ(folder, "promotions");
    SpritesByUrl sprites;
    for (const std::string& url : urls) {
      if (!url.empty() && url != "missing")
        sprites[url] = Sprite::FromBytes(R"(<svg xmlns="http://www.w3.org/2000/svg" width="2" height="2"/>)", url);
    }
    // Calls back before returning, so the service's join fills up while its loop is still handing
    // out downloads.
    Call(callback, sprites);
  }
  void CleanCache() override {}
  void CleanServiceFolder(const std::string&) override {}
};

constexpr UtcTime Now{std::chrono::seconds(1772445600)};  // 2026-03-02T10:00:00Z

// The UTC text that the backend sends for dates, in whole seconds; a fraction is cut off.
std::string Iso(UtcTime time) {
  const std::time_t seconds = std::chrono::floor<std::chrono::seconds>(time).time_since_epoch().count();
  std::tm parts{};
  gmtime_r(&seconds, &parts);
  char text[32];
  std::strftime(text, sizeof text, "%FT%TZ", &parts);
  return text;
}

// The JSON of a promotion that began an hour before `Now` and ends `lasts` after it. Within this
// namespace the name hides the struct `Promotion`, which is why the tests use `auto`.
std::string Promotion(const std::string& id, Seconds lasts, const std::string& type = "BONUS",
                      const std::string& images = R"({"SHOP": "shop.svg"})") {
  return fmt::format(R"({{"_id": "{}", "enabled": true, "priority": 2, "from": "{}", "to": "{}",
                          "action": {{"type": "{}", "value": 100, "field": "balanceAmount"}}, "images": {}}})",
                     id, Iso(Now - 1h), Iso(Now + std::chrono::round<std::chrono::seconds>(lasts)), type, images);
}

class PromotionServiceTest : public PlatformTest {
protected:
  PromotionServiceTest() {
    clock.SetUtcNow(Now);
    subscriptions += service.PromosUpdated.Subscribe([this] { events.push_back("updated"); });
    subscriptions += service.PromoEnded.Subscribe([this](const std::string& id) { events.push_back("ended " + id); });
  }

  // The reply is queued before the request goes out. The steps afterwards let the answer reach the
  // service, so the callers can check the result directly.
  void Fetch(std::vector<std::string> promotions) {
    backend.Reply(200, "[" + fmt::format("{}", fmt::join(promotions, ",")) + "]");
    service.GetTodayPromotionsAsync([this](const auto& list) { events.push_back(fmt::format("got {}", list.size())); },
                                    [this] { events.push_back("error"); });
    Step(3);
  }

  std::vector<std::string> Ids() const {
    std::vector<std::string> ids;
    for (const auto& promotion : service.Promotions()) ids.push_back(promotion.Id);
    return ids;
  }

  // The service keeps references to several of these, so they are declared before it and destroyed
  // after it.
  dorrix::ScriptedBackend backend{*this};
  DORRIXTools tools;
  FakeSession authentication;
  FakeImages images;
  FakeUserService users;
  PromotionService service{backend.context, tools, authentication, images, users, application, loop, clock};
  // Declared after the service but filled only by callbacks that run later, once the fixture is
  // complete.
  std::vector<std::string> events;
  Subscriptions subscriptions;
};

// "first" and "second" both end after one hour, though "late" heads the list. One expiry removes
// the two in list order, with a single update for the promotion that is left.
TEST_F(PromotionServiceTest, APromotionEndsOnTimeAndPromotionsEndingTogetherEndInListOrder) {
  Fetch({Promotion("late", 2h), Promotion("first", 1h), Promotion("second", 1h)});
  EXPECT_THAT(Ids(), ElementsAre("late", "first", "second"));
  // The event comes before the fetch's own callback.
  EXPECT_THAT(events, ElementsAre("updated", "got 3"));
  EXPECT_THAT(backend.requests[0].Url, testing::EndsWith("/qa/promotions/v1/promotions/current"));
  EXPECT_EQ(service.Promotions()[0].Action.Type, ActionType::BONUS);
  EXPECT_EQ(service.Promotions()[0].Priority, 2);
  EXPECT_TRUE(service.Promotions()[0].Image(ImageType::SHOP));
  // The default pictures name just `SHOP`, so `TILE` is empty.
  EXPECT_FALSE(service.Promotions()[0].Image(ImageType::TILE));

  events.clear();
  // Stops one second short of the end to show that nothing leaves early; the next two seconds
  // cross it.
  Skip(1h - 1s);
  EXPECT_THAT(events, IsEmpty());
  Run(2s);
  EXPECT_THAT(events, ElementsAre("ended first", "ended second", "updated"));
  EXPECT_THAT(Ids(), ElementsAre("late"));

  // The last one to end raises no update.
  events.clear();
  Skip(1h);
  Step();
  EXPECT_THAT(events, ElementsAre("ended late"));
  EXPECT_THAT(Ids(), IsEmpty());
}

// The 45 days exceed the cap of 30. The first wait ends in an update with the promotion still
// listed, and the second, of 15 days, ends the promotion without another update.
TEST_F(PromotionServiceTest, ALongPromotionIsLookedAtAgainEveryThirtyDays) {
  Fetch({Promotion("long", 45 * 24h)});
  events.clear();
  Skip(30 * 24h);
  Step();
  EXPECT_THAT(events, ElementsAre("updated"));
  Skip(15 * 24h);
  Step();
  EXPECT_THAT(events, ElementsAre("updated", "ended long"));
}

TEST_F(PromotionServiceTest, ReturningToTheAppAfterTheEndRemovesThePromotionOnlyWithASession) {
  // Two fallbacks in one promotion: the lower-case type is not recognised, and the address
  // "missing" yields no picture.
  Fetch({Promotion("a", 1h, "bonus", R"({"TILE": "missing"})")});
  EXPECT_EQ(service.Promotions()[0].Action.Type, ActionType::NONE);
  EXPECT_FALSE(service.Promotions()[0].Image(ImageType::TILE));
  events.clear();
  // Losing the focus cancels the timer, so the end passes unnoticed while the clock moves on two
  // hours.
  application.FocusChanged.Raise(false);
  clock.Advance(2h);
  // Without a session the return neither removes the promotion nor arms the timer.
  authentication.loggedIn = false;
  application.FocusChanged.Raise(true);
  Step();
  EXPECT_THAT(events, IsEmpty());

  authentication.loggedIn = true;
  application.FocusChanged.Raise(true);
  // Checked without a step: the overdue promotion ends within the focus event itself. The list is
  // then empty, so no update follows.
  EXPECT_THAT(events, ElementsAre("ended a"));
}

TEST_F(PromotionServiceTest, AnEmptyListStopsTheTimerAndAFailedFetchChangesNothing) {
  Fetch({Promotion("a", 1h)});
  events.clear();
  backend.Reply(400, R"({"code": 1, "message": "down"})");
  // The success callback is left empty, which the interface allows.
  service.GetTodayPromotionsAsync({}, [this] { events.push_back("error"); });
  Run(10s);
  EXPECT_THAT(events, ElementsAre("error"));
  EXPECT_THAT(Ids(), ElementsAre("a"));
  // The logged text is the message from the error's body.
  EXPECT_TRUE(TestLog::Contains("PromotionService::GetTodayPromotionsAsync - down"));

  events.clear();
  Fetch({});
  Skip(2h);
  Step();
  // The empty answer calls back but raises no update. Two hours later "a" would have been over,
  // and no end is reported because its timer was cancelled.
  EXPECT_THAT(events, ElementsAre("got 0"));
}

// An answer without a body and a 404 both reach the error callback, exactly once. The readable
// promotion at the end reaches its caller without entering the service's list.
TEST_F(PromotionServiceTest, APromotionByIdThatCannotBeReadIsAFailure) {
  for (const auto& [status, body] : std::vector<std::pair<int, std::string>>{{204, ""}, {404, R"({"code": 4})"}}) {
    backend.Reply(status, body);
    int errors = 0;
    service.GetPromotionByIdAsync(
        "a", [](const auto&) { ADD_FAILURE(); }, [&] { ++errors; });
    Run(10s);
    EXPECT_EQ(errors, 1) << status;
  }
  backend.Reply(200, Promotion("a", 1h));
  std::string read;
  service.GetPromotionByIdAsync("a", [&](const auto& promotion) { read = promotion.Id; }, {});
  Step(3);
  EXPECT_EQ(read, "a");
  EXPECT_THAT(backend.requests.back().Url, testing::EndsWith("/qa/promotions/v1/promotions/a"));
  EXPECT_THAT(Ids(), IsEmpty());
}

}  // namespace
}  // namespace vorlix
