// The table's smaller panels: the search overlay, the Sit-n-Go waiting room, level panel and result screen.
#pragma once

#include "modules/poker/MatchMessages.h"
#include "ostrel/controls/view/TimerView.h"
#include "platform/scene/Component.h"

namespace vorlix {

class IAvatarService;
class IOrchestrator;
class IPopupService;
class IPokerService;
class PokerModel;

/// The overlay that says the table is being looked for, with the reconnect indicator.
class PokerLobbyView : public Component {
  Q_OBJECT
  SHOWN(QString, infoText, {})
  SHOWN(QString, reconnectText, {})
  SHOWN(bool, reconnectIndicatorVisible, false)

public:
  /// A null text keeps the one shown before.
  void Show(const char* text);
  void Hide() { SetActive(false); }
  void SetInfoText(const std::string& text) { infoText = text; }
  void SetReconnectText(const std::string& text) { reconnectText = text; }
  bool ReconnectIndicatorVisible() const { return reconnectIndicatorVisible; }
  void SetReconnectIndicatorVisible(bool visible) { reconnectIndicatorVisible = visible; }
};

/// One player of a Sit-n-Go's waiting room.
class SitNGoPlayerView : public Component {
  Q_OBJECT
  TUNED(QQuickItem*, avatarParent, nullptr)
  SHOWN(QString, nameText, {})
  SHOWN(QString, avatarId, {})
  SHOWN(bool, filled, false)
  SHOWN(bool, hasFigure, false)

public:
  void Hide();
  /// A card that already shows that avatar keeps its figure.
  void SetData(const std::string& nickname, const std::string& avatarId);

protected:
  void Inject(Container& container) override;
  void OnDestroy() override { _loading.Cancel(); }

private:
  IAvatarService* _avatars = nullptr;
  ObjectRef _figure;
  Subscription _loading;
};

class WaitingForPlayersView : public Component {
  Q_OBJECT
  WIRED(QQmlComponent*, playerTemplate)
  WIRED(QQuickItem*, cardContainer)
  TUNED(QString, waitingText, QStringLiteral("Waiting for {0} more players to join"))
  TUNED(QString, lastWaitingText, QStringLiteral("Waiting for 1 more player to join"))
  TUNED(QString, fullText, QStringLiteral("Everyone is here. The Sit-n-Go is starting!"))
  SHOWN(QString, pendingText, {})
  SHOWN(QString, firstPrizeText, {})
  SHOWN(QString, secondPrizeText, {})
  /// What the entry pays for; empty where the Sit-n-Go's figures are not known.
  SHOWN(QString, stakesText, {})

public:
  /// Leaves the Sit-n-Go before its start, which gives the buy-in back, and says so in a notice that leads out.
  static void LeaveBeforeTheStart(IPokerService& poker, IPopupService& popups, IOrchestrator& orchestrator,
                                  std::int64_t buyIn);

  void SetOnTournamentFull(Action callback) { _onFull = std::move(callback); }
  /// Leaves before the start, which gives the buy-in back.
  Q_INVOKABLE void OnBackPressed();
  Q_INVOKABLE void StartGame();

protected:
  void Inject(Container& container) override;
  void Start() override;

private:
  void OnPlayers(const std::vector<PlayerDTO>& players);
  void SetPending(int missing);

  IPokerService* _poker = nullptr;
  PokerModel* _model = nullptr;
  IOrchestrator* _orchestrator = nullptr;
  IPopupService* _popups = nullptr;
  int _size = 9;
  std::vector<SitNGoPlayerView*> _cards;
  Action _onFull;
};

/// The blinds of the current and the next level, and the time until the next.
class SitNGoInfoView : public Component {
  Q_OBJECT
  WIRED(vorlix::TimerView*, timer)
  SHOWN(bool, panelShown, false)
  SHOWN(QString, title, {})
  SHOWN(QString, currentLevel, {})
  SHOWN(QString, nextLevel, {})
  /// Shown in place of the countdown when it has nothing left to count: empty while it runs.
  SHOWN(QString, clockNote, {})

public:
  void Refresh();

protected:
  void Inject(Container& container) override;

private:
  /// The blinds rise at a deal, so a level whose time runs out in a hand lasts until that hand is over.
  void NoteTimeUp();

  PokerModel* _model = nullptr;
  bool _firstUpdate = true;
  bool _ended = false;
  Subscription _timeUp;
};

class SitNGoResultView : public Component {
  Q_OBJECT
  SHOWN(QString, placeText, {})
  SHOWN(QString, placeSuffix, {})
  SHOWN(QString, prizeText, {})
  /// What the entry was and what the places paid, where the Sit-n-Go's figures are known.
  SHOWN(QString, stakesText, {})

public:
  void SetValues(int position, std::int64_t prize, Action playAgain);
  Q_INVOKABLE void OnPlayAgain();
  Q_INVOKABLE void OnBackPressed();

protected:
  void Inject(Container& container) override;

private:
  IOrchestrator* _orchestrator = nullptr;
  PokerModel* _model = nullptr;
  Action _playAgain;
};

}  // namespace vorlix
