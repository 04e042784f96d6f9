/*
 * Runs the dashboard's tab menu, its back key and the choice of its first sub-screen. The menu
 * keeps no copy of the current tab: it writes the number to an animator parameter and reads it
 * back from there, which is also how the back key learns where the player is. The sub-screen part
 * works separately, following the selector's change events and the orchestrator's last payload.
 */
#include "modules/dashboard/view/DashboardViews.h"

#include <set>

#include "modules/dashboard/DashboardSubScreenNames.h"
#include "modules/signals/PokerSignals.h"
#include "ostrel/logging/OrlundLog.h"
#include "ostrel/orchestration/IOrchestrator.h"
#include "ostrel/screens/IPopupService.h"
#include "ostrel/screens/IScreenManager.h"
#include "ostrel/subscreens/ISubScreenSelector.h"
#include "ostrel/utils/AppEventsProxy.h"
#include "platform/runtime/Console.h"
#include "platform/runtime/SignalBus.h"

namespace vorlix {

void AnimatorBasedMenuView::Inject(Container& container) {
  _bus = &container.Get<SignalBus>();
  std::set<int> values;
  // Tabs are told apart by number alone, so two labels with one number are refused at injection. A
  // value that is no number reads as 0 and clashes with a real 0.
  for (const QVariant& value : entries) {
    if (!values.insert(value.toInt()).second) throw std::invalid_argument("Two entries of the menu select one tab");
  }
}

int AnimatorBasedMenuView::GetMenuEntry() const {
  return menuAnimator->GetInteger(selectionParameterName.toStdString());
}

void AnimatorBasedMenuView::SelectMenuEntry(int entry) {
  if (!entries.values().contains(entry)) return OrlundLog::LogWarning("entry {0} doesn't exit in menu", entry);
  // This overload knows the poker lobby by the number 1, the other by the label "Poker". The map
  // has to pair the two for both to fire the signal for the same tab.
  Select(entry, /*entersPokerLobby=*/entry == 1);
}

void AnimatorBasedMenuView::SelectMenuEntry(const QString& label) {
  if (!entries.contains(label))
    return OrlundLog::LogWarning("entry label {0} doesn't exit in menu", label.toStdString());
  RunIsolated([&] { Select(entries[label].toInt(), /*entersPokerLobby=*/label == "Poker"); });
}

void AnimatorBasedMenuView::Select(int entry, bool entersPokerLobby) {
  // Fired before the animator changes, and also when the lobby is already the selected tab.
  if (entersPokerLobby) _bus->Fire<PokerLobbyEnterSignal>();
  menuAnimator->SetInteger(selectionParameterName.toStdString(), entry);
}

void DashboardBackButtonBehaviour::Inject(Container& container) {
  _services = &container;
}

void DashboardBackButtonBehaviour::Start() {
  ListenToBackKey();
}

void DashboardBackButtonBehaviour::ListenToBackKey() {
  _backKey = _services->Get<IBackButtonProxy>().BackButtonPressedWithoutOpenedPopups.Subscribe([this] { OnBackKey(); });
}

// A sub-screen with somewhere to go back to answers the key before the tabs do.
void DashboardBackButtonBehaviour::OnBackKey() {
  // Checked before TakePress, so that a press meant for the sub-screen is not used up here.
  if (_services->Get<ISubScreenSelector>().HasPreviousSubscreen()) return;
  if (!_services->Get<IBackButtonProxy>().TakePress()) return;
  if (menu->GetMenuEntry() != mainMenuEntry) return menu->SelectMenuEntry(mainMenuEntry);
  // Stops listening while the dialog is up, so another press cannot open a second one; "Play More"
  // subscribes again.
  _backKey.Cancel();
  // Only the button quits: the back key, like "Play More", keeps the player in the game.
  _services->Get<IPopupService>().ShowYesNoDialog(
      "Done Playing?", "Are you sure you want to\nexit Vorlix Poker?", "Play More", "Exit Game",
      _lifetime.Guard([this] { ListenToBackKey(); }),
      [&application = _services->Get<Application>()] { application.Quit(); }, {}, {.BackKeyAnswersYes = true});
}

void DashboardSubscreenSelectorView::Inject(Container& container) {
  _selector = &container.Get<ISubScreenSelector>();
  _orchestrator = &container.Get<IOrchestrator>();
  _screens = &container.Get<IScreenManager>();
  _screens->ShowSpinner();
  _nextChange =
      _selector->SubscreenChanged.Subscribe([this](const std::string& shown) { OpenRequestedSubscreen(shown); });
}

void DashboardSubscreenSelectorView::OpenRequestedSubscreen(const std::string& shown) {
  // Takes any arguments, so it can be called directly and also handle SubscreenChanged, which
  // passes an id. Cancelling first keeps later changes from hiding a spinner that others have
  // shown.
  const auto finish = [this](const auto&...) {
    _nextChange.Cancel();
    _screens->HideSpinner();
  };
  const PayloadValue* const requested = _orchestrator->LastPayload().Find(DashboardSubScreenNames::SubScreenPayloadKey);
  // If HOME has opened and the payload asks for HOME or names nothing, the work is done. If it
  // asks for SHOP, a second change is needed.
  if (!requested || requested->ToString() == shown) return finish();

  // Subscribed before the selection, so the change is not missed if it is announced during the
  // call. It also replaces the first handler, which would otherwise run this method again.
  _nextChange = _selector->SubscreenChanged.Subscribe(finish);
  try {
    _selector->SelectScreen(requested->ToString());
  } catch (const std::exception& unknownId) {
    OrlundLog::LogHandledException(unknownId);
    // After a failed selection no second change may come, and the spinner would stay up.
    finish();
  }
}

}  // namespace vorlix
