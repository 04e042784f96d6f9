// Binds the backend's environment and the framework's services that talk to it.
#pragma once

#include "ostrel/backend/BackendInstaller.h"
#include "ostrel/balance/IBalanceModel.h"
#include "ostrel/progressions/Progression.h"
#include "ostrel/user_service/UserService.h"

namespace vorlix {

struct DorrixMonoInstaller {
  Enviroment SelectedEnviroment = Enviroment::Auto;
  BalanceConfig BalanceConfiguration;
  ProgressionsConfig ProgressionsConfiguration;
  /// Each is turned off by an app that binds a service of its own in that place.
  bool BindDefaultNativeInterfaces = true;
  bool BindDefaultProgressionsService = true;
  bool BindDefaultUserModel = true;
  /// The keys that are fetched before anybody has logged in.
  std::vector<std::string> CommonFeatureConfigs = {"s3BucketUrl"};
  UserService::LogoutPopupTexts LogoutTexts;

  void InstallBindings(Container& container) const;
};

}  // namespace vorlix
