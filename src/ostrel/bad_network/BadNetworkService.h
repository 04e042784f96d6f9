// Counts down on the first screen before a request that got no answer is allowed to fail, and so to be tried again.
#pragma once

#include "ostrel/backend/IBadNetworkService.h"
#include "platform/runtime/Container.h"
#include "platform/runtime/Routine.h"

namespace vorlix {

class DORRIXTools;
class IInfoLoadingService;
class IPopupService;
class IScreenModel;

struct BadNetworkInstaller {
  int WaitToRetrySeconds = 5;
  std::string DefaultReasonMessage = "We can't reach our servers. ";
  /// In place of the default reason while the servers refuse the device's clock.
  std::string WrongClockMessage = "Your device's clock is wrong: set its date, time and time zone. ";
  /// Told once a run when the servers refuse the clock elsewhere: a session keeps the time of its sign-in.
  std::string WrongClockTitle = "Check your clock";
  std::string WrongClockText =
      "Your device's clock has changed since you signed in, so our servers turn the game's requests away. Set its "
      "date, time and time zone, then start the game again.";
  /// "{0}" stands for the seconds left.
  std::string RetryMessage = "Trying again in {0}...";
  std::string LoadAssetsScreenName;

  void InstallBindings(Container& container) const;
};

class BadNetworkService final : public IBadNetworkService {
public:
  static constexpr Seconds TimeBetweenRetries = 1s;

  BadNetworkService(BadNetworkInstaller config, FrameLoop& loop, DORRIXTools& tools,
                    IInfoLoadingService& infoLoadingService, IScreenModel& screenModel, IPopupService& popups);

  void ShowBadNetworkInfo(Action onComplete, const std::string& reason) override;

private:
  Routine CountDown(Action onComplete, std::string text);
  void JudgeClock(bool wrong);

  BadNetworkInstaller _config;
  IInfoLoadingService& _infoLoadingService;
  IScreenModel& _screenModel;
  IPopupService& _popups;
  int _countdowns = 0;
  std::string _lineBeforeCountdowns;
  /// The last failure was the servers' refusal of the device's clock.
  bool _clockIsWrong = false;
  bool _toldOfClock = false;
  /// Elsewhere than on the first screen.
  int _clockRefusals = 0;
  Subscription _badNetwork;
  Subscription _clockJudged;
  Subscription _goodNetwork;
  RoutineHost _routines;
};

}  // namespace vorlix
