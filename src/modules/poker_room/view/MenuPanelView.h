// The table's menu: back to the lobby, sit out and in, add chips, chat, sound, vibration and help.
#pragma once

#include "modules/poker_room/view/TableSfx.h"
#include "platform/scene/Animator.h"
#include "platform/scene/Widgets.h"

namespace vorlix {

class IAudioManagerService;
class IBackButtonProxy;
class IChatService;
class IOrchestrator;
class IPokerService;
class IPopupService;
class IVibrationManagerService;
class PokerModel;
class SignalBus;
template <class View>
class Presenter;

class PokerRoomMenuPanelView : public Component {
  Q_OBJECT
  WIRED(vorlix::InputField*, chatField)
  /// 0 closed, 1 the menu, 2 the settings.
  SHOWN(int, menuState, 0)
  SHOWN(bool, chatOpen, false)
  SHOWN(bool, sitOutShown, false)
  SHOWN(bool, tournament, false)
  SHOWN(bool, chatUsable, false)
  SHOWN(bool, chatOn, false)
  SHOWN(bool, vibrationOn, false)
  SHOWN(double, volume, 1)
  SHOWN(QString, ownBubbleText, {})
  SHOWN(bool, ownBubbleOpen, false)
  /// For a moment after the menu or the chat closed of itself: a click meant for it closes nothing and opens nothing.
  SHOWN(bool, catchingClicks, false)
  TUNED(double, clickGraceSeconds, 0.6)
  TUNED(double, bubbleSeconds, 4)
  TUNED(QString, helpPopupId, {})
  /// Heard on every move of the sound slider, so that the player hears the volume chosen.
  TUNED(QString, volumeSound, QStringLiteral("ui_toggle"))

public:
  Q_INVOKABLE void OnMenuClicked();
  Q_INVOKABLE void OnSettingsMenuClicked();
  Q_INVOKABLE void CloseChatAndMenuBubbles();
  /// Closes the menu and the chat, if they are open, as the table moves on without the player's asking.
  void CloseAll();
  Q_INVOKABLE void OnLobbyButtonClicked();
  void LeaveRoom();
  Q_INVOKABLE void OnSitInButtonClicked();
  Q_INVOKABLE void OnSitOutButtonClicked();
  Q_INVOKABLE void OnAddChipsButtonClicked();
  Q_INVOKABLE void OnChatButtonClicked();
  Q_INVOKABLE void SendChatMessage(const QString& message);
  /// Sends what the player typed, and empties the field.
  Q_INVOKABLE void SendTypedMessage();
  Q_INVOKABLE void OnHelpClicked();
  Q_INVOKABLE void OnChatToggled(bool on);
  Q_INVOKABLE void OnVibrateToggled(bool on);
  Q_INVOKABLE void OnVolumeChanged(double value);
  Q_INVOKABLE void OnBackButtonClicked();

  /// `unasked` when the table asks of itself, not at the player's click.
  void ShowAddChipsPopup(std::int64_t chipsToAdd, Action callback, bool unasked = false);
  void ShowOverMaxBuyInPopup();
  void ShowPurchaseFailurePopup(Action callback);
  void ShowStoreConnectionFailurePopup(Action callback);
  void ShowAutoAddChipsPopup(Action callback);
  void ShowAddChipsLaterPopup();

  Event<> AddChipsButtonClicked;

protected:
  void Inject(Container& container) override;
  void Start() override;
  void OnDestroy() override;

private:
  void ListenToBackKey(bool listen);
  /// What the player opened is theirs until they close it: the game's own popups wait.
  void HoldPopupsWhileOpen();
  void CloseChat();
  void ShowOwnMessageBubble(const std::string& message);

  std::shared_ptr<Presenter<PokerRoomMenuPanelView>> _presenter;
  IPopupService* _popups = nullptr;
  IAudioManagerService* _audio = nullptr;
  PokerModel* _model = nullptr;
  IPokerService* _poker = nullptr;
  IVibrationManagerService* _vibration = nullptr;
  IOrchestrator* _orchestrator = nullptr;
  IChatService* _chat = nullptr;
  SignalBus* _signals = nullptr;
  IBackButtonProxy* _backButton = nullptr;
  Subscription _backKey;
  TableSfx _sfx;
  Subscription _bubbleTimer;
  bool _tournamentInPlay = false;
  Subscription _popupsHeld;
  Subscription _clickGrace;
};

}  // namespace vorlix
