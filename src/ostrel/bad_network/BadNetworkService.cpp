#include "ostrel/bad_network/BadNetworkService.h"

#include "ostrel/backend/DORRIXTools.h"
#include "ostrel/screen_model/IScreenModel.h"
#include "ostrel/screens/IInfoLoadingService.h"
#include "ostrel/screens/IPopupService.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/runtime/Text.h"

namespace vorlix {

void BadNetworkInstaller::InstallBindings(Container& container) const {
  container.Bind<BadNetworkService>(*this).As<IBadNetworkService>().Eager();
}

BadNetworkService::BadNetworkService(BadNetworkInstaller config, FrameLoop& loop, DORRIXTools& tools,
                                     IInfoLoadingService& infoLoadingService, IScreenModel& screenModel,
                                     IPopupService& popups)
    : _config(std::move(config)),
      _infoLoadingService(infoLoadingService),
      _screenModel(screenModel),
      _popups(popups),
      _routines(loop) {
  _badNetwork =
      tools.BadNetworkConnection.Subscribe([this](Action failure) { ShowBadNetworkInfo(std::move(failure), ""); });
  _clockJudged = tools.ClockJudged.Subscribe([this](bool wrong) { JudgeClock(wrong); });
  _goodNetwork = tools.GoodNetworkConnection.Subscribe([this] { _clockIsWrong = false; });
}

void BadNetworkService::ShowBadNetworkInfo(Action onComplete, const std::string& reason) {
  if (_screenModel.CurrentScreenId() != _config.LoadAssetsScreenName) return Call(onComplete);
  const std::string& fallback = _clockIsWrong ? _config.WrongClockMessage : _config.DefaultReasonMessage;
  _routines.Start(CountDown(std::move(onComplete), (reason.empty() ? fallback : reason) + _config.RetryMessage));
}

void BadNetworkService::JudgeClock(bool wrong) {
  _clockIsWrong = wrong;
  // The first screen counts down with its own line; elsewhere a request fails as its caller handles it, and the player
  // hears why once.
  if (!wrong || _toldOfClock || _screenModel.CurrentScreenId() == _config.LoadAssetsScreenName) return;
  // One refusal may be of a request that was long on its way, as over a device's sleep; a clock that has moved has
  // every request of the session refused.
  if (++_clockRefusals < 2) return;
  _toldOfClock = true;
  _popups.ShowMessageDialog(_config.WrongClockTitle, _config.WrongClockText);
}

Routine BadNetworkService::CountDown(Action onComplete, std::string text) {
  // Countdowns may overlap; the line they all replaced comes back when the last of them ends.
  if (_countdowns++ == 0) _lineBeforeCountdowns = _infoLoadingService.Message();
  for (int seconds = _config.WaitToRetrySeconds; seconds > 0; --seconds) {
    _infoLoadingService.SetLoadingStatus(text::ReplaceAll(text, "{0}", std::to_string(seconds)),
                                         LoadingStatus::RECONNECTING);
    co_await WaitForSeconds(TimeBetweenRetries);
  }
  if (--_countdowns == 0) _infoLoadingService.SetLoadingStatus(_lineBeforeCountdowns, LoadingStatus::IN_PROGRESS);
  Call(onComplete);
}

}  // namespace vorlix
