/*
 * Reports what happens in the shop and in marketing messages, including the purchases begun in
 * either. The signal that opens a shop or shows a message stores where and why that happened, and
 * the signals that follow are reported with this stored context. Purchase values come from a
 * separate builder, which remembers the product when a purchase begins and describes it again when
 * the purchase fails, succeeds or is cancelled. The order of signals therefore matters: trigger or
 * show first, then begin, then the outcome. Balances, level and other general values are read anew
 * for each event.
 */
#include "modules/analytics/internal/Aggregators.h"
#include "modules/poker/PokerModel.h"
#include "modules/signals/MarketingSignals.h"
#include "modules/signals/ShopSignals.h"
#include "ostrel/orchestration/IOrchestrator.h"
#include "ostrel/orchestration/KSTState.h"
#include "ostrel/promotions/IPromotionService.h"
#include "ostrel/store_products/StoreProduct.h"

namespace vorlix {
namespace {

constexpr char Purchase[] = "PURCHASE";
constexpr char Store[] = "STORE";
constexpr char Popup[] = "POPUP";

}  // namespace

std::string AccessPoint(const IOrchestrator& orchestrator, const PokerModel& poker) {
  // In a room, the state alone would not tell the kinds of table apart, so the room type stands in
  // for it.
  return orchestrator.State() == KSTState::ROOM ? poker.GetPokerRoomType() : orchestrator.State();
}

void PurchaseAnalyticsAggregator::Inject(Container& container) {
  // May leave the pointer null. The multiplier then stays 1, whatever promotions the product
  // lists.
  _promotionService = container.TryGet<IPromotionService>();
}

AnalyticData PurchaseAnalyticsAggregator::PurchaseBegin(const PurchaseBeginSignal& signal) {
  // Stored before the datapoints are built, so the begin event already describes this product. The
  // outcome signals are reported from this same field, and a later begin replaces it.
  _lastProduct = signal.Product;
  return GetPurchaseDatapoints();
}

AnalyticData PurchaseAnalyticsAggregator::PurchaseFail(const PurchaseFailSignal& signal) const {
  return AnalyticDataUtils::ConcatData({GetPurchaseDatapoints(), {{"error", signal.Error}}});
}

AnalyticData PurchaseAnalyticsAggregator::PurchaseSuccess(const PurchaseSuccessSignal& signal) const {
  return AnalyticDataUtils::ConcatData({GetPurchaseDatapoints(),
                                        {{"transaction_id", signal.TransactionId},
                                         {"chips_gained", signal.ChipsGained},
                                         {"gold_gained", signal.GoldGained}}});
}

AnalyticData PurchaseAnalyticsAggregator::GetPurchaseDatapoints() const {
  // The neutral value for a product of factors, sent as it is when no bonus applies.
  int multiplier = 1;
  if (_lastProduct && _lastProduct->HasPromo() && _promotionService) {
    const std::vector<Promotion>& promotions = _promotionService->Promotions();
    // Bonuses multiply: two applied promotions with values 2 and 3 give 6. An id that the service
    // does not list, or one whose action is not a bonus, leaves the multiplier alone. The list is
    // read on each call, so the outcome event uses the promotions of its own moment, not those of
    // the begin event.
    for (const std::string& id : _lastProduct->PromoData()->PromotionsApplied) {
      const auto found = std::ranges::find(promotions, id, &Promotion::Id);
      if (found != promotions.end() && found->Action.Type == ActionType::BONUS) multiplier *= found->Action.Value;
    }
  }
  AnalyticData data{{"product_sale_multiplier", multiplier}};
  // Gives null both for no product yet and for a product of another kind. The amount and currency
  // keys are then left out.
  if (const auto* product = dynamic_cast<const VirtualCurrencyProduct*>(_lastProduct.get())) {
    // A product without a price is reported as 0.0, so the key is present for every virtual
    // currency product.
    data.Append("usd_amount", product->Price() ? product->Price()->amount : 0.0);
    data.Append("product_currency", product->BalanceType());
    data.Append("productAmount", product->BalanceAmount());
  }
  return data;
}

ShopAnalyticsAggregator::ShopAnalyticsAggregator(SignalBus& bus, GeneralDataAnalyticsAggregator& general,
                                                 IAnalyticsService& analytics, const IClock& clock,
                                                 PurchaseAnalyticsAggregator& purchases, IOrchestrator& orchestrator,
                                                 PokerModel& poker)
    : Aggregator(bus, general, analytics, clock), _purchases(purchases), _orchestrator(orchestrator), _poker(poker) {
  On<ShopTriggeredSignal>({Store, "TRIGGER"}, [this](const ShopTriggeredSignal& signal) {
    // Fixed at the trigger and reused until the next one, so later shop events name the place
    // where the shop was opened even if the app's state has changed since. These fields must be
    // set before ShopDatapoints reads them below.
    _lastAccessPoint = AccessPoint(_orchestrator, _poker);
    _openedInRoom = _orchestrator.State() == KSTState::ROOM;
    _lastTrigger = signal.Trigger;
    _currentTab = signal.Tab;
    StartLoadMeasurement();
    return ShopDatapoints();
  });
  On<ShopDisplayedSignal>({Store, "ENTER"}, [this](const auto&) {
    // Reading the measurement also resets it. A trigger at 12.0 s and a display at 12.35 s give
    // 350.
    return Concat({ShopDatapoints(), {{"load_ms", EndLoadMeasurement()}}});
  });
  On<ShopChangeTabSignal>({Store, "CHANGETAB"}, [this](const ShopChangeTabSignal& signal) {
    // Set first, so the event names the tab that was switched to.
    _currentTab = signal.NewTab;
    return ShopDatapoints();
  });
  On<ShopTapPurchaseSignal>({Store, Purchase, "BEGIN"}, [this](const ShopTapPurchaseSignal& signal) {
    // Kept for the outcome events, whose handlers take the tile from these fields and not from
    // their own signal.
    _lastTileId = std::to_string(signal.TileId);
    _tilesTotal = std::to_string(signal.TotalTiles);
    return Concat({ShopPurchaseDatapoints(), _purchases.PurchaseBegin(signal.PurchaseSignal)});
  });
  On<ShopPurchaseFailSignal>({Store, Purchase, "FAIL"}, [this](const ShopPurchaseFailSignal& signal) {
    return Concat({ShopPurchaseDatapoints(), _purchases.PurchaseFail(signal.PurchaseSignal)});
  });
  On<ShopPurchaseCompletedSignal>({Store, Purchase, "SUCCESS"}, [this](const ShopPurchaseCompletedSignal& signal) {
    return Concat({ShopPurchaseDatapoints(), _purchases.PurchaseSuccess(signal.PurchaseSignal)});
  });
  On<ShopPurchaseCancelledSignal>({Store, Purchase, "CANCEL"}, [this](const auto&) {
    return Concat({ShopPurchaseDatapoints(), _purchases.GetPurchaseDatapoints()});
  });
  // Subscribed directly because there is work to do after sending, which On has no place for. The
  // tile belongs to one visit and is cleared, while the access point, trigger and tab stay until
  // they are next set.
  _subscriptions += _bus.Subscribe<ShopClosedSignal>([this](const auto&) {
    Send({Store, "CLOSE"}, ShopDatapoints());
    _lastTileId.clear();
    _tilesTotal.clear();
  });
}

// The flag stored at the trigger decides whether the poker group is included, but the poker values
// themselves are those of the moment of the event.
AnalyticData ShopAnalyticsAggregator::ShopDatapoints() const {
  const GeneralDataAnalyticsAggregator& general = _generalDataAggregator;
  return Concat({{{"ui_element", _currentTab},
                  {"from_where", _lastAccessPoint},
                  {"trigger", _lastTrigger},
                  {"store_tab", _currentTab}},
                 general.GetGeneralDatapoints(),
                 general.GetBalanceDatapoints(),
                 general.GetProgressionDatapoints(),
                 general.GetTournamentDatapoints(),
                 _openedInRoom ? general.GetPokerDatapoints() : AnalyticData{}});
}

AnalyticData ShopAnalyticsAggregator::ShopPurchaseDatapoints() const {
  return Concat({{{"tile_id", _lastTileId}, {"tiles_total", _tilesTotal}}, ShopDatapoints()});
}

SwrveAnalyticsAggregator::SwrveAnalyticsAggregator(SignalBus& bus, GeneralDataAnalyticsAggregator& general,
                                                   IAnalyticsService& analytics, const IClock& clock,
                                                   PurchaseAnalyticsAggregator& purchases, IOrchestrator& orchestrator,
                                                   PokerModel& poker)
    : Aggregator(bus, general, analytics, clock), _purchases(purchases), _orchestrator(orchestrator), _poker(poker) {
  On<SwrvePopupShownSignal>({Popup, "SHOW"}, [this](const SwrvePopupShownSignal& signal) {
    // Clicks, closes and purchases carry no place or campaign of their own here, so they are
    // reported under the message shown last. Before any was shown, they would have an empty place
    // and campaign 0.
    _lastAccessPoint = AccessPoint(_orchestrator, _poker);
    _lastCampaignId = signal.CampaignId;
    return MarketingDatapoints();
  });
  On<SwrvePopupUserClickSignal>({Popup, "CLICK"}, [this](const auto&) { return MarketingDatapoints(); });
  On<SwrvePopupClosedSignal>({Popup, "CLOSE"}, [this](const auto&) { return MarketingDatapoints(); });
  On<SwrvePurchaseBeginSignal>({Popup, Purchase, "BEGIN"}, [this](const SwrvePurchaseBeginSignal& signal) {
    return Concat({MarketingDatapoints(), _purchases.PurchaseBegin(signal.PurchaseSignal)});
  });
  On<SwrvePurchaseFailSignal>({Popup, Purchase, "FAIL"}, [this](const SwrvePurchaseFailSignal& signal) {
    return Concat({MarketingDatapoints(), _purchases.PurchaseFail(signal.PurchaseSignal)});
  });
  On<SwrvePurchaseCompleteSignal>({Popup, Purchase, "SUCCESS"}, [this](const SwrvePurchaseCompleteSignal& signal) {
    return Concat({MarketingDatapoints(), _purchases.PurchaseSuccess(signal.PurchaseSignal)});
  });
  On<SwrvePurchaseCancelledSignal>({Popup, Purchase, "CANCEL"}, [this](const auto&) {
    return Concat({MarketingDatapoints(), _purchases.GetPurchaseDatapoints()});
  });
}

// The trigger is a constant for all these events, unlike in the shop, where the signal gives it.
AnalyticData SwrveAnalyticsAggregator::MarketingDatapoints() const {
  return Concat(
      {{{"from_where", _lastAccessPoint}, {"trigger", "deeplink"}, {"campaign_id", _lastCampaignId}}, Progressive()});
}

}  // namespace vorlix
