/*
 * Binds two small services: one passes a burst of chips on to whoever listens to `ChipsTriggered`,
 * the other asks the player what to do when a balance update fails. The dialog is bound for
 * `BalanceService` alone, so this binding doesn't serve other classes that inject
 * `IReconnectDialogService`. Its texts come from the installer's fields.
 */
#include "modules/wallet/WalletInstaller.h"

#include "modules/wallet/IBalanceFXService.h"
#include "modules/web_forms/WufooHelper.h"
#include "ostrel/balance/BalanceService.h"
#include "ostrel/screens/IPopupService.h"
#include "ostrel/screens/IReconnectDialogService.h"
#include "platform/runtime/Text.h"

namespace vorlix {
namespace {

class BalanceFXService final : public IBalanceFXService {
public:
  void TriggerChips(StagePoint origin, Action onComplete) override { ChipsTriggered.Raise(origin, onComplete); }
};

class BalanceDialogService final : public IReconnectDialogService {
public:
  BalanceDialogService(std::string failTitle, std::string failMessage, IPopupService& popups, IWufooHelper& forms)
      : _failTitle(std::move(failTitle)), _failMessage(std::move(failMessage)), _popups(popups), _forms(forms) {}

  /// `message` is the balance's type.
  void ShowReconnectDialog(Action reconnectCallback, Action cancelCallback, const std::string& dorrixResponse,
                           const std::string& message) override {
    // Countable types take an "s" in the message; another, such as gold, goes in unchanged.
    const bool isCountable = message == KSTBalanceType::CHIP || message == KSTBalanceType::SCRATCHER;
    // Copies the response and the callback, because the player may choose long after this method
    // has returned. Asking for help also cancels, so the caller still gets an answer.
    const auto askForHelp = [this, dorrixResponse, cancelCallback] {
      _forms.OpenHelpUrl(dorrixResponse);
      Call(cancelCallback);
    };
    _popups.ShowThreeOptionsDialog(_failTitle,
                                   text::ReplaceAll(_failMessage, "{0}", isCountable ? message + "s" : message), "Ok",
                                   "Retry", "Need help?", cancelCallback, std::move(reconnectCallback), askForHelp);
  }

private:
  std::string _failTitle;
  std::string _failMessage;
  IPopupService& _popups;
  IWufooHelper& _forms;
};

}  // namespace

void WalletInstaller::InstallBindings(Container& container) const {
  container.Bind<BalanceDialogService>(FailTitle, FailMessage)
      .As<IReconnectDialogService>()
      .WhenInjectedInto<BalanceService>();
  container.Bind<BalanceFXService>().As<IBalanceFXService>();
}

}  // namespace vorlix
