// The feature aggregators: each turns one feature's signals into analytics events.
#pragma once

#include "modules/analytics/internal/Aggregator.h"

namespace vorlix {

class IGigsService;
class IOrchestrator;
class IPromotionService;
class IStoreProduct;
class PokerModel;
struct PurchaseBeginSignal;
struct PurchaseFailSignal;
struct PurchaseSuccessSignal;

#define VORLIX_AGGREGATOR_CONSTRUCTOR(Type, ...)                                              \
  Type(SignalBus& bus, GeneralDataAnalyticsAggregator& general, IAnalyticsService& analytics, \
       const IClock& clock __VA_OPT__(, ) __VA_ARGS__)

/// STARTUP: from launch to the dashboard.
class StartupAnalyticsAggregator final : Aggregator {
public:
  VORLIX_AGGREGATOR_CONSTRUCTOR(StartupAnalyticsAggregator);

private:
  AnalyticData LoginDatapoints() const;

  bool _lastWasAutologin = false;
  bool _lastWasFbUpgrade = false;
};

/// ENGINEERING: the tasks of start-up, and a failed set-up of purchases.
class EngineeringAnalyticsAggregator final : Aggregator {
public:
  VORLIX_AGGREGATOR_CONSTRUCTOR(EngineeringAnalyticsAggregator, IOrchestrator& orchestrator);

private:
  IOrchestrator& _orchestrator;
  bool _startupEnded = false;
};

/// POKER, LOBBY and the table's POPUP events.
class PokerRoomAnalyticsAggregator final : Aggregator {
public:
  VORLIX_AGGREGATOR_CONSTRUCTOR(PokerRoomAnalyticsAggregator);

private:
  AnalyticData GetPokerRoomDatapoints(bool withPokerData) const;

  std::string _currentConfigurationTriggeredFrom;
  std::string _currentConfigurationTrigger;
  std::string _currentTableTriggeredFrom;
  std::string _currentTableTrigger;
  std::optional<std::string> _lastActionPreselected;
};

/// Sends nothing: it builds the datapoints of a purchase for the shop and the marketing messages.
class PurchaseAnalyticsAggregator final {
public:
  /// The promotions, when the game has them.
  void Inject(Container& container);

  AnalyticData PurchaseBegin(const PurchaseBeginSignal& signal);
  AnalyticData PurchaseFail(const PurchaseFailSignal& signal) const;
  AnalyticData PurchaseSuccess(const PurchaseSuccessSignal& signal) const;
  AnalyticData GetPurchaseDatapoints() const;

private:
  IPromotionService* _promotionService = nullptr;
  std::shared_ptr<const IStoreProduct> _lastProduct;
};

/// Where the shop or a message was opened: the table's kind at a table, else the app's state.
std::string AccessPoint(const IOrchestrator& orchestrator, const PokerModel& poker);

/// STORE.
class ShopAnalyticsAggregator final : Aggregator {
public:
  VORLIX_AGGREGATOR_CONSTRUCTOR(ShopAnalyticsAggregator, PurchaseAnalyticsAggregator& purchases,
                                IOrchestrator& orchestrator, PokerModel& poker);

private:
  AnalyticData ShopDatapoints() const;
  AnalyticData ShopPurchaseDatapoints() const;

  PurchaseAnalyticsAggregator& _purchases;
  IOrchestrator& _orchestrator;
  PokerModel& _poker;
  std::string _lastAccessPoint;
  std::string _lastTrigger;
  std::string _currentTab;
  std::string _lastTileId;
  std::string _tilesTotal;
  bool _openedInRoom = false;
};

/// The POPUP events of marketing messages and of the purchases that they start.
class SwrveAnalyticsAggregator final : Aggregator {
public:
  VORLIX_AGGREGATOR_CONSTRUCTOR(SwrveAnalyticsAggregator, PurchaseAnalyticsAggregator& purchases,
                                IOrchestrator& orchestrator, PokerModel& poker);

private:
  AnalyticData MarketingDatapoints() const;

  PurchaseAnalyticsAggregator& _purchases;
  IOrchestrator& _orchestrator;
  PokerModel& _poker;
  std::string _lastAccessPoint;
  int _lastCampaignId = 0;
};

/// DAILYBONUS.
class DailyBonusAnalyticsAggregator final : Aggregator {
public:
  VORLIX_AGGREGATOR_CONSTRUCTOR(DailyBonusAnalyticsAggregator);

private:
  int _currentLoginStreak = 0;
};

/// HOURLYBONUS.
class HourlyBonusAnalyticsAggregator final : Aggregator {
public:
  VORLIX_AGGREGATOR_CONSTRUCTOR(HourlyBonusAnalyticsAggregator);
};

/// GIFT.
class GiftAnalyticsAggregator final : Aggregator {
public:
  VORLIX_AGGREGATOR_CONSTRUCTOR(GiftAnalyticsAggregator);
};

/// MMACHINE: the ball-drop machine's screen.
class VizizarododEzoveveAnalyticsAggregator final : Aggregator {
public:
  VORLIX_AGGREGATOR_CONSTRUCTOR(VizizarododEzoveveAnalyticsAggregator);
};

/// SETTINGS.
class SettingsAnalyticsAggregator final : Aggregator {
public:
  VORLIX_AGGREGATOR_CONSTRUCTOR(SettingsAnalyticsAggregator);
};

/// GIGS: the missions and their panel.
class GigsAnalyticsAggregator final : Aggregator {
public:
  VORLIX_AGGREGATOR_CONSTRUCTOR(GigsAnalyticsAggregator, IGigsService& gigs);

private:
  AnalyticData GigsDatapoints() const;

  IGigsService& _gigs;
};

/// PROGRESSION: a level gained.
class ProgressionsAnalyticsAggregator final : Aggregator {
public:
  VORLIX_AGGREGATOR_CONSTRUCTOR(ProgressionsAnalyticsAggregator);
};

#undef VORLIX_AGGREGATOR_CONSTRUCTOR

}  // namespace vorlix
