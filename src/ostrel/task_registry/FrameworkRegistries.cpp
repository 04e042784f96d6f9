/*
 * Builds the two tables through which a sequence configuration names tasks and conditions as text.
 * Each row ties a name and a group to a C++ type, and a lookup needs both. The tables are built
 * afresh on each call and returned by value, so a caller can add rows to its own copy, as the
 * tests do.
 */
#include "ostrel/task_registry/FrameworkRegistries.h"

#include "ostrel/assets/IAssetLoadingService.h"
#include "ostrel/authentication/IAuthenticationService.h"
#include "ostrel/backend/IBadNetworkService.h"
#include "ostrel/balance/BalanceTasks.h"
#include "ostrel/bundle_tasks/LoadBundleTasks.h"
#include "ostrel/bundle_tasks/UnloadBundleTasks.h"
#include "ostrel/device/EnableGuestModeIfNeededTask.h"
#include "ostrel/feature_config/FeatureConfigTasks.h"
#include "ostrel/game_states/StateConditions.h"
#include "ostrel/network_devices/DeviceTasks.h"
#include "ostrel/orchestration/WaitForSecondsTask.h"
#include "ostrel/progressions/FetchProgressionsTask.h"
#include "ostrel/purchases/StorePurchaseService.h"
#include "ostrel/screens/IInfoLoadingService.h"
#include "ostrel/screens/ScreenTasks.h"
#include "ostrel/sequence_config/Registrations.h"

namespace vorlix {
namespace {

// The template arguments after the task type are the values a configuration supplies, and the
// braced labels describe them in the same order: ModalScreenLoad takes a string, a bool and a Json
// under three labels. Stored values are matched by position, so reordering parameters changes the
// meaning of existing configurations.
std::vector<TaskRegistration> Tasks() {
  // A name may differ from its type, as LoadBundle does, and stored configurations depend on the
  // name. A name may occur once in a group, since the registry throws on a duplicate.
  return {
      RegisterTask<HideLoadingScreenTask>("HideLoadingScreen", "Ostrel.ScreenManagement"),
      RegisterTask<HideSpinnerTask>("HideSpinner", "Ostrel.ScreenManagement"),
      RegisterTask<ModalScreenLoadTask, std::string, bool, Json>("ModalScreenLoad", "Ostrel.ScreenManagement",
                                                                 {"Screen name", "Enqueue", "Screen params"}),
      RegisterTask<ScreenLoadTask, std::string>("ScreenLoad", "Ostrel.ScreenManagement", {"Screen name"}),
      RegisterTask<ShowLoadingScreenTask, std::string>("ShowLoadingScreen", "Ostrel.ScreenManagement", {"Screen ID"}),
      RegisterTask<ShowSpinnerTask, std::string>("ShowSpinner", "Ostrel.ScreenManagement", {"Text"}),
      RegisterTask<SetupPurchaseServiceTask>("SetupPurchaseService", "Ostrel.Purchases"),
      RegisterTask<WaitForSecondsTask, Seconds>("WaitForSeconds", "Ostrel.Utils", {"Duration in seconds"}),
      RegisterTask<EnableGuestModeIfNeededTask>("EnableGuestModeIfNeeded", "Ostrel.Device"),
      RegisterTask<SendDeviceInfoToDorrixTask>("SendDeviceInfoToDorrix", "Ostrel.Device"),
      RegisterTask<LoadBundleDuringInfoScreenTask, std::string>("LoadBundle", "Ostrel.AssetLoading", {"Bundle ID"}),
      RegisterTask<UnloadBundleTask, std::string, bool>("UnloadBundle", "Ostrel.AssetLoading",
                                                        {"Bundle ID", "Unload all loaded objects"}),
      RegisterTask<FetchProgressionsTask>("FetchProgression", "Ostrel.Progressions"),
      RegisterAbortingTask<FetchCommonFeatureConfigsOnReloadTask>("FetchCommonFeatureConfigsOnReload",
                                                                  "Ostrel.FeatureConfig"),
      RegisterAbortingTask<FetchUserFeatureConfigsTask>("FetchUserFeatureConfigs", "Ostrel.FeatureConfig"),
      RegisterAbortingTask<FetchBalanceTask, std::string>("FetchBalance", "Ostrel.Balance", {"Balance ID"}),
      RegisterAbortingTask<FetchAllSupportedBalancesTask>("FetchAllSupportedBalances", "Ostrel.Balance"),
  };
}

// Composed conditions work on sub-conditions and take no values, while the others take one string
// each.
std::vector<ConditionRegistration> Conditions() {
  // TriggerRequested is registered without the "Is" of its type, so configurations must use the
  // shorter name.
  return {
      RegisterComposedCondition<And>("And", "Ostrel"),
      RegisterComposedCondition<Or>("Or", "Ostrel"),
      RegisterComposedCondition<Not>("Not", "Ostrel"),
      RegisterCondition<IsComingFromState, std::string>("IsComingFromState", "Ostrel", {"Coming from state"}),
      RegisterCondition<IsPreviousState, std::string>("IsPreviousState", "Ostrel", {"Previous state name"}),
      RegisterCondition<IsTriggerRequested, std::string>("TriggerRequested", "Ostrel", {"TriggerID"}),
  };
}

}  // namespace

Registries FrameworkRegistries() {
  return {Tasks(), Conditions()};
}

}  // namespace vorlix
