// Counts down on the first screen before a request that got no answer is allowed to fail, and so to be tried again.
#pragma once

#include "ostrel/backend/IBadNetworkService.h"
#include "platform/runtime/Container.h"
#include "platform/runtime/Routine.h"

namespace vorlix {

class DORRIXTools;
class IInfoLoadingService;
class IScreenModel;

struct BadNetworkInstaller {
  int WaitToRetrySeconds = 5;
  std::string DefaultReasonMessage = "We can't reach our servers. ";
  /// In place of the default reason while the servers refuse the device's clock.
  std::string WrongClockMessage = "Your device's clock is wrong: set its date, time and time zone. ";
  /// "{0}" stands for the seconds left.
  std::string RetryMessage = "Trying again in {0}...";
  std::string LoadAssetsScreenName;

  void InstallBindings(Container& container) const;
};

class BadNetworkService final : public IBadNetworkService {
public:
  static constexpr Seconds TimeBetweenRetries = 1s;

  BadNetworkService(BadNetworkInstaller config, FrameLoop& loop, DORRIXTools& tools,
                    IInfoLoadingService& infoLoadingService, IScreenModel& screenModel);

  void ShowBadNetworkInfo(Action onComplete, const std::string& reason) override;

private:
  Routine CountDown(Action onComplete, std::string text);

  BadNetworkInstaller _config;
  IInfoLoadingService& _infoLoadingService;
  IScreenModel& _screenModel;
  int _countdowns = 0;
  std::string _lineBeforeCountdowns;
  /// The last failure was the servers' refusal of the device's clock.
  bool _clockIsWrong = false;
  Subscription _badNetwork;
  Subscription _clockJudged;
  Subscription _goodNetwork;
  RoutineHost _routines;
};

}  // namespace vorlix
