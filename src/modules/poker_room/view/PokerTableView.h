// The root of the table screen: renders each snapshot onto the seats, cards, chips and panels, step by step.
#pragma once

#include "modules/poker_room/view/ActionViews.h"
#include "modules/poker_room/view/HandViews.h"
#include "modules/poker_room/view/MenuPanelView.h"
#include "modules/poker_room/view/SeatViews.h"
#include "modules/poker_room/view/SideViews.h"
#include "ostrel/assets/IInitializableAsset.h"
#include "ostrel/screens/view/UiCanvas.h"

namespace vorlix {

class IChatService;
class IOrchestrator;
class IPopupService;
class IRoomActivationService;
class IUserProfileService;
template <class View>
class Presenter;

class PokerTableView : public UiCanvas, public IInitializableAssetModel {
  Q_OBJECT
  WIRED(vorlix::PokerLobbyView*, lobbyInfo)
  WIRED(vorlix::PokerSeatView*, ownSeat)
  WIRED_LIST(vorlix::PokerSeatView, seats)
  WIRED(vorlix::PlayerActionMenuView*, actionMenu)
  WIRED(vorlix::PokerRoomMenuPanelView*, roomMenu)
  WIRED(vorlix::CommunalHandView*, communityHand)
  WIRED(vorlix::PlayerHandView*, ownHand)
  WIRED(vorlix::TableChipsView*, tableChips)
  WIRED(vorlix::PokerRoomPotView*, potView)
  WIRED(vorlix::PokerGameResultView*, resultView)
  WIRED(vorlix::Animator*, dealerAnimator)
  WIRED(vorlix::CardDealingView*, cardDealing)
  WIRED(vorlix::WaitingForPlayersView*, waitingForPlayers)
  WIRED_LIST(QQuickItem, gameHud)
  WIRED(vorlix::SitNGoInfoView*, sitNGoInfo)
  WIRED(vorlix::SitNGoResultView*, sitNGoResult)
  TUNED(double, chatBubbleDuration, 4)
  /// How long the word that the own time ran out stays up.
  TUNED(double, timeOutNoticeDuration, 4)
  /// How long a seat's move stays up at least, when it goes with its street.
  TUNED(double, moveSeconds, 2)
  /// How long the game's own popups wait after a hand's result has been drawn, so that it can be read.
  TUNED(double, resultReadingSeconds, 1.5)
  /// What the table did for a player whose time ran out; empty when there is nothing to tell.
  SHOWN(QString, timeOutNotice, {})

public:
  static constexpr int MaxNumberOfSeats = 9;

  void StartGame();
  void Refresh();
  void ShowSitNGoWaitingScreen(Action onTournamentStarted);
  void ShowSitNGoResultScreen(const TournamentResultsDTO& results);
  void OnTournamentRestart();

  PokerLobbyView& LobbyInfo() const { return *lobbyInfo; }
  /// The view that draws a seat number; null for a number that no view draws.
  PokerSeatView* SeatView(int seat) const;
  bool IsUpdating() const { return _update.IsRunning(); }

  Event<> PlayersUpdated;

protected:
  void Inject(Container& container) override;
  void Start() override;
  void OnDestroy() override;

private:
  Routine UpdateRoutine();
  /// The own cards have landed, and the board shows the street's cards.
  bool StreetIsDrawn() const;
  /// What the latest snapshot gave the active seat, less the time since it came.
  float TurnTimeLeft() const;
  /// The own clock runs while the own buttons are in view.
  void UpdateOwnTimer();
  /// Whether the player has been seen sitting out, and not yet dealt in again.
  void UpdateSatOut();
  void UpdatePlayers();
  void ShowMoves();
  /// Ends the moves of the street before, once the cards of a new one are in view.
  void EndStreetMoves();
  void ClearMoves();
  void ClearShownCards();
  Routine CardDealing(std::shared_ptr<std::vector<PlayerCardView*>> faceUp);
  Routine PotWinners(std::shared_ptr<std::vector<PlayerCardView*>> faceUp);
  void HighlightWinningCards(const PotDTO& pot, std::vector<PlayerCardView*>& faceUp);
  void ShowPotWinners(const PotDTO& pot, const std::vector<PokerModel::SeatAmmountPair>& winners);
  Routine BetChips();
  void UpdateResultPanel();
  void OnHandEnded();
  void OnChatMessage(const ChatMessage& message);
  void OnShownHand(const PlayerShownCardsDTO& hand);
  void OnRevealOwnCards();
  void OnTurnTimedOut(std::int64_t move);
  void ShowFaceUp(PokerSeatView& seat, const std::vector<CardDTO>& cards, PlayerCardView::HighlightOption option);

  IRoomActivationService* _rooms = nullptr;
  PokerModel* _model = nullptr;
  IUserProfileService* _profiles = nullptr;
  IChatService* _chat = nullptr;
  IPopupService* _popups = nullptr;
  std::shared_ptr<Presenter<PokerTableView>> _presenter;
  SignalBus* _signals = nullptr;
  IOrchestrator* _orchestrator = nullptr;

  bool _satOut = false;
  bool _wasSitting = false;
  /// The hand's result is on the panel over the own seat: a seat that sits out keeps it there until it has been read.
  bool _resultOnShow = false;
  RoutineHandle _update;
  /// The own controls and clock wait while a deal or a street is drawn, so that a turn never comes before its cards
  /// and blinds. The server's clock waits for them too.
  bool _menuWaitsForCards = false;
  Seconds _stateArrivedAt{};
  /// The street whose moves the seats show.
  PokerModel::StreetName _movesStreet = PokerModel::StreetName::PreFlop;
  RoutineHandle _notice;
  Subscriptions _game;
};

}  // namespace vorlix
