#include "modules/poker_room/view/MenuPanelView.h"

#include <QQuickWindow>

#include "modules/chat/IChatService.h"
#include "modules/poker/IPokerService.h"
#include "modules/poker/PokerModel.h"
#include "modules/poker_room/view/SideViews.h"
#include "modules/signals/PokerSignals.h"
#include "ostrel/audio_manager/IAudioManagerService.h"
#include "ostrel/audio_manager/IVibrationManagerService.h"
#include "ostrel/logging/OrlundLog.h"
#include "ostrel/orchestration/IOrchestrator.h"
#include "ostrel/orchestration/KSTState.h"
#include "ostrel/screens/IPopupService.h"
#include "ostrel/subscreens/ISubScreenSelector.h"
#include "ostrel/utils/AppEventsProxy.h"
#include "ostrel/utils/FormattingTools.h"
#include "ostrel/utils/Presenter.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/runtime/SignalBus.h"

namespace vorlix {

using FormattingTools::FormatCoins;
namespace {

void Breadcrumb(const char* method) {
  OrlundLog::LeaveBreadcrumbTrail(std::string("PokerRoomMenuPanelView::") + method);
}

std::string LeaveConsequence(bool tournament, bool waiting, std::int64_t buyIn) {
  if (!tournament) return "Your chips on the table go back to your balance.";
  if (waiting) {
    return "The Sit-n-Go has not started yet, so your buy-in of " +
           FormatCoins(buyIn, CoinFormat::B_M_K_C, DecimalAmount::Single) + " goes back to your balance.";
  }
  return "The Sit-n-Go goes on without you, and your buy-in stays in it. Your seat sits out and pays its blinds to the "
         "end; its place and any prize are yours, and you can re-join it from the lobby.";
}

}  // namespace

void PokerRoomMenuPanelView::Inject(Container& container) {
  _presenter = container.Make<Presenter<PokerRoomMenuPanelView>>();
  _popups = &container.Get<IPopupService>();
  _audio = container.TryGet<IAudioManagerService>();
  _model = &container.Get<PokerModel>();
  _poker = &container.Get<IPokerService>();
  _vibration = &container.Get<IVibrationManagerService>();
  _orchestrator = &container.Get<IOrchestrator>();
  _chat = container.TryGet<IChatService>();
  _signals = &container.Get<SignalBus>();
  _sfx.Inject(container);
  _subscriptions += _model->StateChanged.Subscribe([this] {
    if (_model->State()) sitOutShown = !_model->IsSitting();
  });
  // A Sit-n-Go sends its table only once it has started.
  _subscriptions += _model->StateChanged.Subscribe([this] { _tournamentInPlay = _model->State() != nullptr; });
  // The back key closes what is open, and then asks whether to leave the table. The dashboard's selector still
  // names the lobby that the player came through, which says nothing of the table; only a sub-screen opened over the
  // table takes the key from it, until the selector is back at its default.
  _backButton = container.TryGet<IBackButtonProxy>();
  ListenToBackKey(true);
  if (auto* const selector = container.TryGet<ISubScreenSelector>()) {
    _subscriptions += selector->SubscreenChanged.Subscribe(
        [this, selector](const std::string&) { ListenToBackKey(selector->IsAtDefaultSubscreen()); });
  }
}

void PokerRoomMenuPanelView::ListenToBackKey(bool listen) {
  _backKey.Cancel();
  if (listen && _backButton) {
    _backKey = _backButton->BackButtonPressedWithoutOpenedPopups.Subscribe([this] {
      if (_backButton->TakePress()) OnBackButtonClicked();
    });
  }
}

void PokerRoomMenuPanelView::Start() {
  _presenter->RegisterView(*this);
  _subscriptions += chatField->Submitted.Subscribe([this](const std::string&) { SendTypedMessage(); });
  chatUsable = _chat && _chat->IsUsable();
  chatOn = _chat && _chat->IsEnabled();
  vibrationOn = _vibration->IsEnabled();
  volume = _audio ? _audio->GetVolumeNormalized() : 1.0;
  tournament = _model->IsTournament;
  connect(this, &PokerRoomMenuPanelView::menuStateChanged, this, [this] { HoldPopupsWhileOpen(); });
  connect(this, &PokerRoomMenuPanelView::chatOpenChanged, this, [this] { HoldPopupsWhileOpen(); });
}

void PokerRoomMenuPanelView::HoldPopupsWhileOpen() {
  const bool open = *menuState != 0 || chatOpen;
  if (!open) {
    _popupsHeld.Cancel();
  } else if (!_popupsHeld) {
    _popupsHeld = _popups->HoldUnasked();
  }
}

void PokerRoomMenuPanelView::OnDestroy() {
  _bubbleTimer.Cancel();
  _clickGrace.Cancel();
  _popupsHeld.Cancel();
  _backKey.Cancel();
  if (_presenter) _presenter->Dispose();
}

void PokerRoomMenuPanelView::OnMenuClicked() {
  Breadcrumb("OnMenuClicked");
  menuState = *menuState == 0 ? 1 : 0;
  if (chatOpen) CloseChat();
}

void PokerRoomMenuPanelView::OnSettingsMenuClicked() {
  Breadcrumb("OnSettingsMenuClicked");
  menuState = 2;
}

void PokerRoomMenuPanelView::CloseChatAndMenuBubbles() {
  if (*menuState == 0 && !chatOpen) return;
  menuState = 0;
  CloseChat();
}

void PokerRoomMenuPanelView::CloseAll() {
  if (*menuState == 0 && !chatOpen) return;
  menuState = 0;
  if (chatOpen) CloseChat();
  // The player may have been reaching for what just went.
  catchingClicks = true;
  _clickGrace = Loop().After(Seconds(clickGraceSeconds), [this] { catchingClicks = false; });
}

void PokerRoomMenuPanelView::OnLobbyButtonClicked() {
  Breadcrumb("OnLobbyButtonClicked");
  // The menu closes under the dialog, so that a "NO" comes back to the table and not to a menu left open.
  menuState = 0;
  // What leaving does is the server's: a ring table cashes the stack out; a Sit-n-Go gives the buy-in back until it
  // starts, and from then on plays the seat on without its player, who keeps its place and any prize.
  const bool waiting = _model->IsTournament && !_tournamentInPlay;
  const std::int64_t buyIn = waiting && _model->PokerSitNGoOptions ? _model->PokerSitNGoOptions->BuyIn : 0;
  // The dialog outlives the table; its answer reaches the services, not this view.
  const auto leave = [&signals = *_signals, &orchestrator = *_orchestrator, &popups = *_popups, &poker = *_poker,
                      waiting, buyIn] {
    signals.Fire(PokerTableExitSignal{});
    if (waiting) return WaitingForPlayersView::LeaveBeforeTheStart(poker, popups, orchestrator, buyIn);
    if (orchestrator.State() == KSTState::ROOM) orchestrator.Fire(KSTTrigger::LOAD_DASHBOARD, "", "", {});
  };
  // Unless the Sit-n-Go has started while the player read of a refund: then they are asked again.
  Action yes = leave;
  if (waiting) yes = _lifetime.Guard([this, leave] { _tournamentInPlay ? OnLobbyButtonClicked() : leave(); });
  _popups->ShowYesNoDialog(waiting ? "Leave the waiting room?" : "Leave the table?",
                           LeaveConsequence(_model->IsTournament, waiting, buyIn), "YES", "NO", std::move(yes));
}

void PokerRoomMenuPanelView::LeaveRoom() {
  _signals->Fire(PokerTableExitSignal{});
  if (_orchestrator->State() == KSTState::ROOM) _orchestrator->Fire(KSTTrigger::LOAD_DASHBOARD, "", "", {});
}

void PokerRoomMenuPanelView::OnSitInButtonClicked() {
  Breadcrumb("OnSitInButtonClicked");
  menuState = 0;
  if (_model->IsStackEmpty()) {
    _model->RequestAddChips();
    return;
  }
  _signals->Fire(PokerHandSitInSignal{.Trigger = "Menu"});
  _poker->SendSit(true);
}

void PokerRoomMenuPanelView::OnSitOutButtonClicked() {
  Breadcrumb("OnSitOutButtonClicked");
  menuState = 0;
  _signals->Fire(PokerHandSitOutSignal{.Trigger = "Menu"});
  _poker->SendSit(false);
}

void PokerRoomMenuPanelView::OnAddChipsButtonClicked() {
  Breadcrumb("OnAddChipsButtonClicked");
  AddChipsButtonClicked.Raise();
  menuState = 0;
}

void PokerRoomMenuPanelView::OnChatButtonClicked() {
  OrlundLog::BeginUserFlow(ChatCrashAnalyticsFlow::Chatting);
  chatOpen = !chatOpen;
  if (*menuState != 0) menuState = 0;
  // What was typed stays in the field for the next opening, and the keyboard goes there.
  if (chatOpen) QMetaObject::invokeMethod(chatField, "takeFocus");
}

void PokerRoomMenuPanelView::CloseChat() {
  OrlundLog::EndUserFlow(ChatCrashAnalyticsFlow::Chatting);
  chatOpen = false;
  // A hidden field must not keep the keyboard, or Enter would send the draft unseen.
  QQuickItem* const typing = window() ? window()->activeFocusItem() : nullptr;
  if (typing && chatField->isAncestorOf(typing)) typing->setFocus(false);
}

void PokerRoomMenuPanelView::SendChatMessage(const QString& text) {
  const std::string message = text.trimmed().toStdString();
  if (message.empty() || !_chat) return;
  ownBubbleOpen = false;
  _bubbleTimer.Cancel();
  _chat->SendMessage(message, _lifetime.Guard([this, message] { ShowOwnMessageBubble(message); }));
  chatOpen = false;
}

void PokerRoomMenuPanelView::SendTypedMessage() {
  const QString typed = chatField->text;
  chatField->text = QString();
  SendChatMessage(typed);
}

void PokerRoomMenuPanelView::ShowOwnMessageBubble(const std::string& message) {
  Breadcrumb("ShowOwnMessageBubble");
  ownBubbleText = message;
  ownBubbleOpen = true;
  _bubbleTimer = Loop().After(std::chrono::seconds(static_cast<int>(bubbleSeconds)), [this] { ownBubbleOpen = false; });
}

void PokerRoomMenuPanelView::OnHelpClicked() {
  Breadcrumb("OnHelpClicked");
  menuState = 0;
  if (!helpPopupId.isEmpty()) _popups->ShowModalScreen(helpPopupId.toStdString(), true, {}, {}, true);
}

void PokerRoomMenuPanelView::OnChatToggled(bool on) {
  Breadcrumb("OnChatToggled");
  if (!_chat) return;
  _chat->SetEnabled(on);
  chatOn = on;
  chatUsable = _chat->IsUsable();
}

void PokerRoomMenuPanelView::OnVibrateToggled(bool on) {
  Breadcrumb("OnVibrateToggled");
  _vibration->SetEnabled(on);
  vibrationOn = on;
  _vibration->Vibrate();
}

void PokerRoomMenuPanelView::OnVolumeChanged(double value) {
  volume = value;
  _sfx.Play(volumeSound);
  if (_audio) _audio->SetVolumeNormalized(static_cast<float>(value));
}

void PokerRoomMenuPanelView::OnBackButtonClicked() {
  Breadcrumb("OnBackButtonClicked");
  if (chatOpen) {
    CloseChat();
  } else if (*menuState != 0) {
    menuState = 0;
  } else {
    OnLobbyButtonClicked();
  }
}

void PokerRoomMenuPanelView::ShowAddChipsPopup(std::int64_t chipsToAdd, Action callback, bool unasked) {
  _popups->ShowYesNoDialog(
      "Add chips",
      "Add " + FormatCoins(chipsToAdd, CoinFormat::B_M_K_C, DecimalAmount::Single) + " chips to your stack?", "YES",
      "NO", std::move(callback), {}, {}, {.Unasked = unasked});
}

void PokerRoomMenuPanelView::ShowOverMaxBuyInPopup() {
  _popups->ShowMessageDialog("Maximum buy-in", "You already have the most chips this table allows.", "OK");
}

void PokerRoomMenuPanelView::ShowPurchaseFailurePopup(Action callback) {
  _popups->ShowMessageDialog("Purchase failed", "We couldn't complete your purchase.", "OK", std::move(callback));
}

void PokerRoomMenuPanelView::ShowStoreConnectionFailurePopup(Action callback) {
  _popups->ShowMessageDialog("Store unavailable", "We can't reach the store right now. Try later.", "OK",
                             std::move(callback));
}

void PokerRoomMenuPanelView::ShowAutoAddChipsPopup(Action callback) {
  // It follows a top-up that may reach the table as the next hand is dealt.
  _popups->ShowYesNoDialog("Automatic top-up", "Top up your stack automatically whenever it drops below one big blind?",
                           "YES", "NO", std::move(callback), {}, {}, {.Unasked = true});
}

void PokerRoomMenuPanelView::ShowAddChipsLaterPopup() {
  _popups->ShowMessageDialog("Add chips", "Your chips will be added when this hand is over.", "OK");
}

}  // namespace vorlix
