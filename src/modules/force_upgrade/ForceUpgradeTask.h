// Stops an app that is older than the backend allows.
#pragma once

#include "ostrel/device/IDeviceInfoService.h"
#include "ostrel/feature_config/IFeatureConfigModel.h"
#include "ostrel/orchestration/AbstractTask.h"
#include "ostrel/screens/IPopupService.h"

namespace vorlix {

/// For an outdated app it shows a popup that cannot be closed, and never completes.
class ForceUpgradeTask final : public TimedAbstractTask, public IAbortable {
public:
  static constexpr char MinVersionFeatureConfig[] = "minVersion";

  ForceUpgradeTask(IPopupService& popups, IDeviceInfoService& deviceInfo, IFeatureConfigModel& featureConfig)
      : _popups(popups), _deviceInfo(deviceInfo), _featureConfig(featureConfig) {}

  void Execute() override;
  void Abort() override { Complete(); }

private:
  IPopupService& _popups;
  IDeviceInfoService& _deviceInfo;
  IFeatureConfigModel& _featureConfig;
};

struct ForceUpgradeInstaller {
  void InstallBindings(Container& container) const;
};

}  // namespace vorlix
