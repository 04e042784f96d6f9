/*
 * Fills a scene's container with the services of the game, in four layers: the framework, the
 * general features, poker, and the live services that build on them. Each layer is a function that
 * passes the same container through a row of installers, so what one layer binds can be requested
 * by type from another. The start-up itself lies in OrchestrationInitializer, which is bound after
 * the layers.
 */
#include "app/MainScene.h"

#include "app/OrchestrationInitializer.h"
#include "debug/bug_reporter/BugReporterInstaller.h"
#include "debug/time_machine/PokerTimeMachine.h"
#include "debug/time_machine/view/PokerTimeMachinePlacer.h"
#include "modules/account/AccountInstaller.h"
#include "modules/analytics/AnalyticDataInstaller.h"
#include "modules/app_commands/AppCommands.h"
#include "modules/avatars/AvatarMonoInstaller.h"
#include "modules/ball_drop/VizizarododEzoveveInstaller.h"
#include "modules/chat/ChatServiceInstaller.h"
#include "modules/daily_bonus/DailyBonusInstaller.h"
#include "modules/deep_links/DeepLinkService.h"
#include "modules/force_upgrade/ForceUpgradeTask.h"
#include "modules/fresh_looks/FreshLooksInstaller.h"
#include "modules/friends/FriendsInstaller.h"
#include "modules/game_audio/AudioInstaller.h"
#include "modules/gift/GiftInstaller.h"
#include "modules/gigs/GigsInstaller.h"
#include "modules/hourly_bonus/HourlyBonusInstaller.h"
#include "modules/leaderboard/LeaderboardInstaller.h"
#include "modules/levels/KstProgressionsInstaller.h"
#include "modules/messaging/SwrveMessagingService.h"
#include "modules/poker/PokerMonoInstaller.h"
#include "modules/poker_room/PokerRoomInstaller.h"
#include "modules/rooms/RoomModuleMonoInstaller.h"
#include "modules/scratchers/ScratchersInstaller.h"
#include "modules/select_your_stakes/SelectYourStakesInstaller.h"
#include "modules/shop/IShopView.h"
#include "modules/sit_n_go/SitNGoInstaller.h"
#include "modules/user_profile/UserProfileInstaller.h"
#include "modules/wallet/WalletInstaller.h"
#include "modules/web_forms/WufooHelper.h"
#include "ostrel/analytics/AnalyticsMonoInstaller.h"
#include "ostrel/assets/AssetLoadingMonoInstaller.h"
#include "ostrel/bad_network/BadNetworkService.h"
#include "ostrel/installers/DorrixMonoInstaller.h"
#include "ostrel/installers/OstrelCoreMonoInstaller.h"
#include "ostrel/screen_shell/ScreenManagementMonoInstaller.h"
#include "ostrel/update_manager/UpdateMgr.h"
#include "ostrel/widgets/WidgetSystemMonoInstaller.h"
#include "platform/scene/Scene.h"

namespace vorlix {

// Must stay free of features, because the popup and login scenes in TestScenes.cpp call it too:
// whatever is added here also lands in them.
void InstallFramework(Container& container) {
  using namespace KSTBalanceType;
  OstrelCoreMonoInstaller{}.InstallBindings(container);
  // The three false flags keep the installer's own defaults out, so a scene on this framework
  // binds its own where it needs them: the test scenes bind AndroidNativeInterface as
  // INativeInterface, and the login scene binds UserModelMock as IUserModel. C++ wants the named
  // fields in the order in which the struct declares them.
  DorrixMonoInstaller{
      .BalanceConfiguration = {{.DefaultId = CHIP, .SupportedIds = {CHIP, GOLD, SCRATCHER}}},
      .ProgressionsConfiguration = {{.DefaultId = "global-vlx", .SupportedIds = {"global-vlx"}}},
      .BindDefaultNativeInterfaces = false,
      .BindDefaultProgressionsService = false,
      .BindDefaultUserModel = false,
      .CommonFeatureConfigs = {"s3BucketUrl", "s3ContentBucketUrl", "minVersion", "legal.isEnabled", "gdpr.isEnabled",
                               "termsOfService.isEnabled"},
  }
      .InstallBindings(container);
  AssetLoadingMonoInstaller{}.InstallBindings(container);
  ScreenManagementMonoInstaller{}.InstallBindings(container);
  // The name comes from the screen installer's constant, so the bad-network service keeps naming
  // the same screen if that constant changes.
  BadNetworkInstaller{.LoadAssetsScreenName = ScreenManagementMonoInstaller::LoadAssetsScreenName}.InstallBindings(
      container);
  WidgetSystemMonoInstaller{}.InstallBindings(container);
  UpdateMgrInstaller{}.InstallBindings(container);
  VibrationManagerInstaller{}.InstallBindings(container);
}

namespace {

void InstallFeatures(Container& container) {
  AccountInstaller{}.InstallBindings(container);
  AudioInstaller{}.InstallBindings(container);
  ForceUpgradeInstaller{}.InstallBindings(container);
  KstProgressionsInstaller{}.InstallBindings(container);
  ShopUIModuleInstaller{}.InstallBindings(container);
  WalletInstaller{}.InstallBindings(container);
  // A single class behind one interface, bound directly instead of through an installer; code that
  // needs it asks for IWufooHelper.
  container.Bind<WufooHelper>().As<IWufooHelper>();
  HourlyBonusInstaller{}.InstallBindings(container);
  DailyBonusInstaller{}.InstallBindings(container);
  ScratchersInstaller{}.InstallBindings(container);
  GiftInstaller{}.InstallBindings(container);
  VizizarododEzoveveInstaller{}.InstallBindings(container);
  InstallBugReporter(container);
}

// Apart from the template name for the debug popup, the installers here run with their default
// settings. The time machine's two bindings sit among them because they belong to poker, though
// their code is a debug tool's.
void InstallPoker(Container& container) {
  PokerMonoInstaller{.DebugPopupTemplate = "PokerDebugPopupTemplate"}.InstallBindings(container);
  // Whoever asks for IMatchRecorder in the main scene gets the time machine, so matches are
  // recorded through it in normal play as well.
  container.Bind<PokerTimeMachine>().As<IMatchRecorder>();
  // Eager, so that the placer is made with the scene and does not wait until something asks for
  // it.
  container.Bind<PokerTimeMachinePlacer>().Eager();
  PokerRoomInstaller{}.InstallBindings(container);
  RoomModuleMonoInstaller{}.InstallBindings(container);
  ChatServiceInstaller{}.InstallBindings(container);
  FriendsInstaller{}.InstallBindings(container);
  AvatarMonoInstaller{}.InstallBindings(container);
  SelectYourStakesInstaller{}.InstallBindings(container);
  SitNGoInstaller{}.InstallBindings(container);
  GigsInstaller{}.InstallBindings(container);
  LeaderboardInstaller{}.InstallBindings(container);
  UserProfileInstaller{}.InstallBindings(container);
  FreshLooksInstaller{}.InstallBindings(container);
}

// After the features, whose signals these services follow and whose commands they start.
void InstallLiveOps(Container& container) {
  AnalyticsMonoInstaller{}.InstallBindings(container);
  DeepLinkServiceInstaller{}.InstallBindings(container);
  AppCommandsInstaller{}.InstallBindings(container);
  MessagingServiceInstaller{}.InstallBindings(container);
  AnalyticDataInstaller{}.InstallBindings(container);
}

}  // namespace

// Keep the order when adding a service: a new installer belongs in one of the four layers, not
// after the final binding, or the app could start before that service is initialized.
void InstallMainScene(Scene& scene) {
  InstallFramework(scene.Services());
  InstallFeatures(scene.Services());
  InstallPoker(scene.Services());
  InstallLiveOps(scene.Services());
  // Last, so that every other service is initialized before the app starts.
  scene.Services().Bind<OrchestrationInitializer>();
}

}  // namespace vorlix
