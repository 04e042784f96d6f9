/*
 * Picks the server settings, turns a compact table of dealt hands into debug scenarios and passes
 * both to the match installer, then binds the products and two listeners. The scenarios are parsed
 * from short text at each call, so a mistyped card fails at run time and not at build time.
 */
#include "modules/poker/PokerMonoInstaller.h"

#include "modules/poker/PokerHighestChipStats.h"
#include "modules/poker/PokerProductsModel.h"
#include "modules/poker/PokerXpContributor.h"
#include "ostrel/feature_config/IFeatureConfigFetchService.h"
#include "ostrel/feature_config/IFeatureConfigModel.h"
#include "ostrel/progressions/IProgressionsService.h"
#include "ostrel/progressions/Progression.h"
#include "platform/runtime/Text.h"
#include "platform/storage/Settings.h"

namespace vorlix {
namespace {

struct ScenarioRow {
  const char* Name;
  std::vector<int> Seats;
  /// Two for each seat in its order, then the board; each is its rank and then its suit.
  const char* Cards;
};

// Every scenario is dealt from seat 1, which is the player's own.
const std::vector<ScenarioRow> ScenarioTable{
    {"Royal Flush", {1, 3, 5}, "AH KH 2S 3S 2C 3C QH JH 10H 9H 8H"},
    {"Flush", {1, 3, 5}, "AH QH 2S 3S 2C 3C 4H 8H 6H 10H 2D"},
    {"4 way split 4Ok", {1, 2, 3, 4, 5}, "AH 5S AS 4H AC 3D AD 2C 5C 9C 2D KD KH KC KS"},
    {"2 way split  w/ straight", {1, 2, 3, 4}, "AH 6S AS 6H 9C 3H 7D JC 2D 3D 4H 5C KS"},
};

// The last character is the suit and everything before it the rank, which is how "10H" gives 10
// and H. A rank that is neither a face nor a number makes `std::stoi` throw.
CardDTO ReadCard(std::string_view text) {
  static constexpr std::array<std::string_view, 4> Faces{"J", "Q", "K", "A"};
  const std::string rank(text.substr(0, text.size() - 1));
  const auto face = std::ranges::find(Faces, rank);
  // The order of `Faces` sets the values: Q is at index 1 and gets 12, the ace 14.
  const int value = face != Faces.end() ? 11 + static_cast<int>(face - Faces.begin()) : std::stoi(rank);
  return {.rank = rank, .suit = std::string(text.substr(text.size() - 1)), .value = value};
}

}  // namespace

NakamaEnvironment PokerMonoInstaller::ChooseEnvironment(const Settings& settings) const {
  if (UseLocalhost) return NakamaEnvironment::Local(settings);
  switch (SelectedEnvironment) {
    case Environment::Auto:
    case Environment::Production: return NakamaEnvironment::From(settings, ProductionSection);
    case Environment::QA: return NakamaEnvironment::From(settings, QASection);
    default: return NakamaEnvironment::From(settings, IntegrationSection);
  }
}

TestScenariosDTO PokerMonoInstaller::BuiltInScenarios() {
  TestScenariosDTO built;
  for (const ScenarioRow& row : ScenarioTable) {
    // The reference holds for this pass only, as the next `emplace_back` may move the elements.
    TestScenarioDTO& scenario = built.scenarios.emplace_back();
    scenario.name = row.Name;
    // Seat 1 must therefore be among the seats of each row.
    scenario.my_seat = 1;
    scenario.dealer_seat = 1;
    for (const int seat : row.Seats) scenario.players.push_back({.seat = seat});
    // A row needs two cards for each seat and five for the board: three seats take 11.
    for (const std::string& card : text::Split(row.Cards, ' ')) scenario.cards.push_back(ReadCard(card));
  }
  return built;
}

void PokerMonoInstaller::InstallBindings(Container& container) const {
  PokerMatchInstaller{.Environment = ChooseEnvironment(container.Get<Settings>()),
                      .EnableHeartBeatFeatureKey = EnableHeartBeatFeatureKey,
                      .Scenarios = BuiltInScenarios(),
                      .DebugPopupTemplate = DebugPopupTemplate}
      .InstallBindings(container);
  // Both keys are strings, so swapping them would still compile; the constructor takes the SKU key
  // first.
  container.Bind<PokerProductsModel>(BustoProductSkuKey, RingGamesProductsCategoryIdKey);
  // Created with the container, so that the experience is written before any table hears of the hand's end.
  container.Bind<PokerXpContributor>(XpConfigFeatureKey).Eager();
  container.Bind<PokerHighestChipStats>().Eager();
}

}  // namespace vorlix
