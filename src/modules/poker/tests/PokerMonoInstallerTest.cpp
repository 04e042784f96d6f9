/*
 * Pins down how the poker module reads its configuration and turns a finished hand into experience
 * points. The first tests call the installer and the XP rules directly. The last one joins the
 * pieces: a state set on the model reaches the contributor, which takes its rules from the feature
 * config, looks at the session and hands the amount to a progressions service that only records
 * it.
 */
#include <gmock/gmock.h>

#include "modules/poker/PokerMonoInstaller.h"
#include "modules/poker/PokerXpContributor.h"
#include "ostrel/authentication/tests/FakeSession.h"
#include "ostrel/feature_config/FeatureConfigModel.h"
#include "ostrel/progressions/IProgressionsService.h"
#include "ostrel/progressions/Progression.h"
#include "platform/storage/Settings.h"

namespace vorlix {
namespace {

using Environment = PokerMonoInstaller::Environment;

TEST(PokerMonoInstaller, ChoosesTheEnvironmentBlock) {
  const Settings settings(Json{{"matchServer",
                                {{"host", "prod.example"},
                                 {"serverKey", "p"},
                                 {"qa", {{"host", "qa.example"}}},
                                 {"integration", {{"host", "int.example"}}}}}});
  // Auto and Production both read the top level of the block. The value 9 is none of the four
  // names and gets the integration host, so an unexpected selection does not land on production.
  const std::vector<std::pair<Environment, std::string>> cases{{Environment::Auto, "prod.example"},
                                                               {Environment::Production, "prod.example"},
                                                               {Environment::QA, "qa.example"},
                                                               {Environment::Integration, "int.example"},
                                                               {static_cast<Environment>(9), "int.example"}};
  for (const auto& [selected, host] : cases) {
    EXPECT_EQ(PokerMonoInstaller{.SelectedEnvironment = selected}.ChooseEnvironment(settings).host, host);
  }
  // UseLocalhost wins over the QA selection. The settings hold no block for it, so the values
  // expected here come from the installer.
  const NakamaEnvironment local =
      PokerMonoInstaller{.UseLocalhost = true, .SelectedEnvironment = Environment::QA}.ChooseEnvironment(settings);
  EXPECT_EQ(local.scheme, "http");
  EXPECT_EQ(local.port, 7350);
  EXPECT_EQ(local.serverKey, "plainchest");
}

TEST(PokerMonoInstaller, BuiltInScenariosDealTwoCardsASeatAndTheBoard) {
  const TestScenariosDTO built = PokerMonoInstaller::BuiltInScenarios();
  std::vector<std::size_t> counts;
  for (const TestScenarioDTO& scenario : built.scenarios) counts.push_back(scenario.cards.size());
  // Two cards a seat plus five for the board: 11 is three seats (2 * 3 + 5), 15 is five and 13 is
  // four.
  EXPECT_THAT(counts, testing::ElementsAre(11, 11, 15, 13));
  EXPECT_EQ(built.scenarios[3].name, "2 way split  w/ straight");
  const CardDTO ten = built.scenarios[0].cards[8];
  EXPECT_EQ(ten, (CardDTO{.rank = "10", .suit = "H", .value = 10}));
  EXPECT_EQ(built.scenarios[0].cards[0], (CardDTO{.rank = "A", .suit = "H", .value = 14}));
}

TEST(XpConfiguration, AwardsWithinZeroAndTheMaximumHoweverLargeTheHand) {
  const XpConfigurationDTO rules{.multiplier = 2,
                                 .bonus_won_pot = {{{1, 10}, {25000, 20}, {10, 5}}},
                                 .virtualFeesXp = {{{0, 2}, {50000, 5}}},
                                 .bonus_dealt_in = 2,
                                 .bonus_win = 3,
                                 .max_xp_match = 100};
  struct Case {
    double contribution;
    std::int64_t winnings;
    bool tournament;
    std::int64_t buyIn;
    int xp;
  };
  // 12.5 gives 12.5 * 2 + 2 + 3 = 30, while 2.1 gives 4.2, which is rounded up to 5. The
  // tournament row goes by its buy-in: 60000 reaches the 50000 step, so 2 + 3 + 5 = 10, and the
  // contribution of 500 is left out. Twice 1e12 does not fit an int, so the limits must be applied
  // before the result is narrowed.
  for (const Case& hand :
       std::vector<Case>{{0, 0, false, 0, 5},
                         {12.5, 0, false, 0, 30},
                         {2.1, 30000, false, 0, 15},  // 5 + 2 + 3, and the last matching step of the list: 5
                         {1e12, 0, false, 0, 100},
                         {-1e12, 0, false, 0, 0},
                         {500, 0, true, 60000, 10}}) {
    GameStateDTO state;
    state.contribution = hand.contribution;
    state.total_winnings = hand.winnings;
    state.is_tournament = hand.tournament;
    state.tournament_buy_in = hand.buyIn;
    EXPECT_EQ(rules.XpFor(state), hand.xp) << hand.contribution;
  }
}

// Keeps the contributions in call order and runs no callback, so the contributor gets no answer to
// what it sends.
class ContributionsOnly final : public IProgressionsService {
public:
  void LoadProgressions(Action, Action) override {}
  void ContributeProgression(const std::string& id, int amount, Action, Action) override {
    contributions.emplace_back(id, amount);
  }
  void OverwriteProgression(const std::string&, int, int, bool, bool, Action, Action) override {}

  std::vector<std::pair<std::string, int>> contributions;
};

TEST(PokerXpContributor, AwardsEveryHandDealtIntoWhileSomebodyIsLoggedIn) {
  FeatureConfigModel featureConfig;
  featureConfig.Update(Json{{"poker.xp", R"({"multiplier": 1, "bonus_won_pot": [], "bonus_dealt_in": 2, "bonus_win": 3,
                          "max_xp_match": 100})"}});
  PokerModel model;
  ContributionsOnly progressions;
  ProgressionsConfig config;
  config.DefaultId = "global-vlx";
  FakeSession authentication{NetworkSession{}};
  const PokerXpContributor contributor("poker.xp", model, progressions, featureConfig, config, authentication);
  const auto endHand = [&](bool dealtIn) {
    model.SetState(std::make_shared<GameStateDTO>(
        GameStateDTO{.dealt_into_round = dealtIn, .contribution = 2.1, .hand_has_ended = true}));
  };

  // Logged out: a hand that ends at a table left open earns nothing, and nothing is sent without a session.
  endHand(true);
  EXPECT_TRUE(progressions.contributions.empty());
  EXPECT_EQ(model.XPGainedFromHand, 0);

  // The session is swapped under a contributor that already exists, so it has to be read as a hand
  // ends and not once at construction.
  authentication.session = NetworkSession({.Id = "me"}, "token");
  endHand(true);
  endHand(false);  // not dealt in: the award of the hand before stays
  using Contribution = std::pair<std::string, int>;
  // 2.1 * 1 is rounded up to 3, and 3 + 2 + 3 = 8. The three ended hands leave this one entry.
  EXPECT_THAT(progressions.contributions, testing::ElementsAre(Contribution{"global-vlx", 8}));
  EXPECT_EQ(model.XPGainedFromHand, 8);
}

}  // namespace
}  // namespace vorlix
