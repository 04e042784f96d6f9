/*
 * Checks how answers from the backend become progressions, events and typed rewards. The fixture
 * binds a scripted backend, the model and a session, then runs the real installer, so the service
 * is reached through its interface as elsewhere. Each test scripts an answer, calls the service
 * and steps the loop before looking. What the model announces is kept as text in `events`, in
 * order, and the rewards of the last level gained are kept beside it.
 */
#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "dorrix/core/tests/ScriptedBackend.h"
#include "modules/levels/KstProgressionsInstaller.h"
#include "ostrel/authentication/tests/FakeSession.h"
#include "ostrel/backend/DORRIXTools.h"
#include "ostrel/progressions/IProgressionsService.h"
#include "ostrel/progressions/ProgressionsModel.h"

namespace vorlix {
namespace {

using testing::ElementsAre;

/// The game's progressions service, as the game binds it, with a record of what its model announces.
class ProgressionsTest : public PlatformTest {
protected:
  ProgressionsTest() {
    backend.BindTo(container);
    container.BindInstance(tools);
    container.BindInstance(model).As<IProgressionsModel>();
    container.BindInstance(session).As<IAuthenticationService>();
    // Installs the binding only; the service is asked for later through `Service()`, once the
    // instances above are in the container.
    KstProgressionsInstaller{}.InstallBindings(container);
    _subscriptions += model.ProgressionUpdated.Subscribe([this](const std::string& id) { events.push_back(id); });
    _subscriptions += model.ProgressionLevelUp.Subscribe([this](const std::string& id, const auto& rewards) {
      events.push_back(fmt::format("{} up with {}", id, rewards.size()));
      // The lambda's parameter hides the member of the same name, hence `this->`.
      this->rewards = rewards;
    });
    _subscriptions += model.ProgressionLevelDown.Subscribe(
        [this](const std::string& id) { events.push_back(fmt::format("{} down", id)); });
  }

  /// An answer with the progression "global-vlx" at level 4, and any others given.
  static std::string Answer(std::string_view action, Json rewards = Json::array(), Json others = Json::object()) {
    // Written after the others were given, so an entry of the same name in `others` is replaced.
    others["global-vlx"] = {{"level", 4},     {"total", 900},         {"name", "Level"},  {"max", 400},
                            {"current", 150}, {"percentage", "37.5"}, {"action", action}, {"rewards", rewards}};
    return Json{{"progressions", others}}.dump();
  }

  IProgressionsService& Service() { return container.Get<IProgressionsService>(); }

  dorrix::ScriptedBackend backend{*this};
  Container container;
  DORRIXTools tools;
  ProgressionsModel model;
  FakeSession session;
  std::vector<std::string> events;
  std::vector<RewardModel> rewards;

private:
  // Declared last and so released first, before the model and the lists that the handlers write
  // to.
  Subscriptions _subscriptions;
};

TEST_F(ProgressionsTest, AContributionAnnouncesWhatItsActionDid) {
  // The update is announced first, whatever the action. "done" and "up" both add a level gained,
  // "down" adds a level lost, and "none" adds nothing.
  const struct {
    const char* action;
    std::vector<std::string> events;
  } cases[] = {
      {"done", {"global-vlx", "global-vlx up with 0"}},
      {"up", {"global-vlx", "global-vlx up with 0"}},
      {"down", {"global-vlx", "global-vlx down"}},
      {"none", {"global-vlx"}},
  };
  for (const auto& [action, expected] : cases) {
    SCOPED_TRACE(action);
    // The fixture lives through all four cases, so the events of the previous one have to go
    // first.
    events.clear();
    backend.Reply(200, Answer(action));
    Service().ContributeProgression("global-vlx", 25);
    Step(3);
    EXPECT_EQ(events, expected);
  }
  // The body names the progression and the amount contributed, not a new total.
  EXPECT_EQ(Json::parse(backend.requests.back().Body), (Json{{"contributions", {{"global-vlx", 25}}}}));
}

TEST_F(ProgressionsTest, ALoadIsSilentAndEveryAnswerReplacesTheWholeSet) {
  bool loaded = false;
  // Both progressions carry the action "up", which would announce a level after a contribution;
  // after a load it must stay silent.
  backend.Reply(200, Answer("up", Json::array(), {{"season", {{"level", 2}, {"action", "up"}}}}));
  Service().LoadProgressions([&] { loaded = true; });
  Step(3);
  EXPECT_TRUE(loaded);
  EXPECT_TRUE(model.ProgressionsLoaded());
  EXPECT_TRUE(events.empty());
  ASSERT_NE(model.GetProgression("season"), nullptr);
  // The percentage stays the text the backend sent; it is not turned into a number here.
  EXPECT_EQ(model.GetProgression("global-vlx")->Percentage, "37.5");

  // This answer has no "season", and the check below expects it gone from the model: an answer is
  // the full set, not a list of changes.
  backend.Reply(200, Answer("none"));
  Service().ContributeProgression("global-vlx", 1);
  Step(3);
  EXPECT_EQ(model.GetProgression("season"), nullptr);

  bool failed = false;
  backend.Reply(400, R"({"code": 1, "message": "no"})");
  Service().LoadProgressions({}, [&] { failed = true; });
  Step(3);
  EXPECT_TRUE(failed);
  // A failed load clears the loaded flag but keeps the progressions already held, so the two can
  // disagree.
  EXPECT_FALSE(model.ProgressionsLoaded());
  EXPECT_NE(model.GetProgression("global-vlx"), nullptr);
  EXPECT_TRUE(TestLog::Contains("Load progression failed. Check response - "));
}

TEST_F(ProgressionsTest, OnlyRewardsOfTheRewardSetCarryChipsOrGold) {
  const auto product = [](std::string_view set, Json attributes) {
    return Json{{"_id", "sku"}, {"name", "Reward"}, {"attributeSet", {{"_id", set}, {"attributes", attributes}}}};
  };
  // Four kinds of reward: a full one of the reward set, one without its amount, one of another
  // set, and one whose product cannot be read.
  const Json rewardList = Json::array({
      {{"rewardId", "chips"},
       {"product", product("VlxRewardAttributes", {{"balanceType", "chip"}, {"balanceAmount", 1500}})}},
      {{"rewardId", "no amount"}, {"product", product("VlxRewardAttributes", {{"balanceType", "gold"}})}},
      {{"rewardId", "other set"}, {"product", product("Avatars", {{"balanceAmount", 9}})}},
      {{"rewardId", "unreadable"}, {"product", {{"prices", 7}}}},
  });
  // The action has to be one that gains a level, as the fixture takes the rewards from
  // `ProgressionLevelUp`.
  backend.Reply(200, Answer("done", rewardList));
  Service().ContributeProgression("global-vlx", 25);
  Step(3);
  // All four arrive, the unreadable one included. The assertion also guards the indexing below.
  ASSERT_EQ(rewards.size(), 4);

  const auto* const chips = dynamic_cast<const VlxRewardProduct*>(rewards[0].Product.get());
  ASSERT_NE(chips, nullptr);
  EXPECT_EQ(chips->BalanceType(), "chip");
  EXPECT_EQ(chips->BalanceAmount(), 1500);
  const auto* const noAmount = dynamic_cast<const VlxRewardProduct*>(rewards[1].Product.get());
  ASSERT_NE(noAmount, nullptr);
  // A missing amount reads as 0 and does not cost the reward its type.
  EXPECT_EQ(noAmount->BalanceAmount(), 0);
  // A product of another set is still built, only not as a `VlxRewardProduct`.
  ASSERT_NE(rewards[2].Product, nullptr);
  EXPECT_EQ(dynamic_cast<const VlxRewardProduct*>(rewards[2].Product.get()), nullptr);
  // The reward stays in the list with a null product, and the log tells of it, so users of
  // `Product` have to check for null.
  EXPECT_EQ(rewards[3].Product, nullptr);
  EXPECT_TRUE(TestLog::Contains("Reward Product was not in the correct format: "));
}

}  // namespace
}  // namespace vorlix
