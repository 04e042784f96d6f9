// Binds the poker module: the match below the table, its products and the listeners that every hand feeds.
#pragma once

#include "modules/poker/NakamaService.h"
#include "modules/poker/PokerMatchInstaller.h"

namespace vorlix {

/// The container must also bind an `IMatchRecorder`, and the table's presenters; both live in layers above this one.
struct PokerMonoInstaller {
  enum class Environment { Auto, Integration, QA, Production };

  /// A server on this machine, whatever `SelectedEnvironment` says.
  bool UseLocalhost = false;
  Environment SelectedEnvironment = Environment::Auto;
  /// Each block is read from the settings' section of that name; "matchServer" is the production one.
  std::string IntegrationSection = "matchServer.integration";
  std::string QASection = "matchServer.qa";
  std::string ProductionSection = "matchServer";

  std::string XpConfigFeatureKey = "poker.xp";
  std::string BustoProductSkuKey = "poker.busto.sku";
  std::string RingGamesProductsCategoryIdKey = "poker.ringGames.categoryKey";
  std::string EnableHeartBeatFeatureKey = "poker.heartbeat.enabled";
  std::string DebugPopupTemplate;

  /// Auto and Production take the production block, QA the QA one, and any other value the integration one.
  NakamaEnvironment ChooseEnvironment(const Settings& settings) const;

  /// The scenarios that the debug popup always offers.
  static TestScenariosDTO BuiltInScenarios();

  void InstallBindings(Container& container) const;
};

}  // namespace vorlix
