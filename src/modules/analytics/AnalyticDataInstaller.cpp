#include "modules/analytics/AnalyticDataInstaller.h"

#include "modules/account/KstUser.h"
#include "modules/analytics/internal/Aggregators.h"
#include "modules/gigs/IGigsService.h"
#include "modules/poker/PokerModel.h"
#include "modules/signals/BonusSignals.h"
#include "modules/signals/GigSignals.h"
#include "modules/signals/MachineSignals.h"
#include "modules/signals/MarketingSignals.h"
#include "modules/signals/PokerSignals.h"
#include "modules/signals/SettingsSignals.h"
#include "modules/signals/ShopSignals.h"
#include "ostrel/balance/IBalanceModel.h"
#include "ostrel/device/IDeviceInfoService.h"
#include "ostrel/orchestration/IOrchestrator.h"
#include "ostrel/progressions/Progression.h"
#include "ostrel/progressions/ProgressionsModel.h"
#include "ostrel/promotions/IPromotionService.h"
#include "ostrel/signals/StartupSignals.h"

namespace vorlix {

void AnalyticDataInstaller::InstallBindings(Container& container) const {
  container.Bind<GeneralDataAnalyticsAggregator>().Eager();
  container.Bind<PurchaseAnalyticsAggregator>().Eager();
  container.Bind<ShopAnalyticsAggregator>().Eager();
  container.Bind<DailyBonusAnalyticsAggregator>().Eager();
  container.Bind<HourlyBonusAnalyticsAggregator>().Eager();
  container.Bind<StartupAnalyticsAggregator>().Eager();
  container.Bind<ProgressionsAnalyticsAggregator>().Eager();
  container.Bind<SwrveAnalyticsAggregator>().Eager();
  container.Bind<GigsAnalyticsAggregator>().Eager();
  container.Bind<EngineeringAnalyticsAggregator>().Eager();
  container.Bind<PokerRoomAnalyticsAggregator>().Eager();
  container.Bind<VizizarododEzoveveAnalyticsAggregator>().Eager();
  container.Bind<SettingsAnalyticsAggregator>().Eager();
  container.Bind<GiftAnalyticsAggregator>().Eager();

  container.Get<SignalBus>()
      .Declare<ShopTriggeredSignal, ShopDisplayedSignal, ShopChangeTabSignal, ShopTapPurchaseSignal,
               ShopPurchaseFailSignal, ShopPurchaseCompletedSignal, ShopPurchaseCancelledSignal, ShopClosedSignal,
               DailyBonusTriggeredSignal, DailyBonusDisplayedSignal, DailyBonusTapCollectSignal, DailyBonusRewardSignal,
               DailyBonusClosedSignal, HourlyBonusTriggeredSignal, HourlyBonusEnteredSignal, HourlyBonusCollectedSignal,
               HourlyBonusRewardedSignal, HourlyBonusClosedSignal, VizizarododEzoveveTriggeredSignal,
               VizizarododEzoveveEnteredSignal, VizizarododEzoveveClosedSignal, LevelUpSignal, SwrvePopupShownSignal,
               SwrvePopupUserClickSignal, SwrvePopupClosedSignal, SwrvePurchaseBeginSignal, SwrvePurchaseFailSignal,
               SwrvePurchaseCompleteSignal, SwrvePurchaseCancelledSignal, GigsConfiguredSignal,
               GigsPanelTriggeredSignal, GigsPanelOpenSignal, GigsPanelClosedSignal, GigMilestoneAchievedSignal,
               GigCompletedSignal, GigRewardCollectedSignal, AllGigsCompletedSignal, TaskStartedSignal,
               TaskCompletedSignal, PurchaseSetupFailedSignal, PokerLobbyTileClickedSignal, PokerLobbyEnterSignal,
               PokerTableConfigTriggerSignal, PokerTableConfigEnterSignal, PokerTableConfigSuccessSignal,
               PokerTableTriggerSignal, PokerTableEnterSignal, PokerHandBeginSignal, PokerHandActionSignal,
               PokerHandPreActionSignal, PokerHandCompleteSignal, PokerHandSitOutSignal, PokerHandSitInSignal,
               PokerTableExitSignal, PokerTablePopupSignal, PokerHandAddChipsSignal, SettingsTriggeredSignal,
               SettingsEnteredSignal, SettingsClickedSignal, SettingsClosedSignal, GiftClaimedSignal,
               GiftClaimFailedSignal>(Subscriber::Required);
  // No event is made of it, and nothing fires it yet.
  container.Get<SignalBus>().Declare<PokerTournamentCompleteSignal>(Subscriber::Optional);
}

}  // namespace vorlix
