#include "modules/poker/internal/LevelUpAnnouncer.h"
#include "modules/poker/tests/ConnectionFixture.h"
#include "modules/signals/PokerSignals.h"

namespace vorlix {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using Text = const std::string&;

struct RecordedModals final : IPopupService {
  void ShowModalScreen(Text, bool, std::any parameters, Action onShown, bool) override {
    shown.push_back(std::any_cast<LevelUpPopupParams>(parameters));
    onShown();
  }
  void ShowMessageDialog(Text, Text, Text, Action, Action, bool) override {}
  void ShowYesNoDialog(Text, Text, Text, Text, Action, Action, Action) override {}
  void ShowThreeOptionsDialog(Text, Text, Text, Text, Text, Action, Action, Action, Action) override {}
  void ShowContainerDialog(Text, Text, Text, QQuickItem*, Action, Action, bool, Action) override {}
  void ShowInputDialog(Text, Text, Text, Text, Text, QQuickItem*, Action, Action, Callback<Text>, Action,
                       Action) override {}
  void CloseAllModalScreens() override {}

  std::vector<LevelUpPopupParams> shown;
};

RewardModel Reward(const char* balanceType, int amount) {
  const auto attributes = std::make_shared<Json>(Json{{"balanceType", balanceType}, {"balanceAmount", amount}});
  return {.Product = std::make_shared<VlxRewardProduct>(BaseStoreProduct::Fields{.Attributes = attributes})};
}

TEST(LevelUpAnnouncer, SumsTheRewardsOfTheMainProgressionOnly) {
  ProgressionsModel progressions;
  const ProgressionsConfig config{{.DefaultId = "main"}};
  RecordedModals popups;
  RecordedBalances balances;
  SignalBus signals;
  std::vector<LevelUpSignal> fired;
  const auto listening = signals.Subscribe<LevelUpSignal>([&](const auto& signal) { fired.push_back(signal); });
  const LevelUpAnnouncer announcer(progressions, config, popups, balances, signals);

  const std::vector rewards{Reward("chip", 500), Reward("gold", 2), Reward("chip", 70), Reward("scratcher", 1), {}};
  for (const char* const id : {"side", "main"})
    progressions.SetProgression(id, {.Level = 4, .Action = "up"}, true, rewards);
  EXPECT_THAT(popups.shown, ElementsAre(FieldsAre(4, 570, 2)));
  EXPECT_THAT(fired, ElementsAre(FieldsAre(570, 2)));
  EXPECT_THAT(balances.loaded, ElementsAre("default", "gold"));
}

}  // namespace
}  // namespace vorlix
