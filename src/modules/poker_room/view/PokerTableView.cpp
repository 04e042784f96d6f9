/*
 * Draws the model's current game state onto the table screen. Refresh does the immediate work of
 * move tags and result panel, then starts one routine that deals, sweeps chips to the pot, draws
 * the board, pays winners and places bets, waiting for each animation in turn. A newer full state
 * stops that routine and starts it again; a state that only changes players redraws the seats and
 * leaves it running. The steps read the model afresh after their waits, so they draw the latest
 * state. Inject must come before Start, and StartGame adds the model handlers that OnDestroy
 * drops.
 */
#include "modules/poker_room/view/PokerTableView.h"

#include <map>

#include "modules/chat/IChatService.h"
#include "modules/poker/MatchJson.h"
#include "modules/poker_room/TableRules.h"
#include "modules/rooms/IRoomActivationService.h"
#include "modules/signals/PokerSignals.h"
#include "modules/user_profile/IUserProfileService.h"
#include "modules/wallet/view/BalanceViews.h"
#include "ostrel/logging/OrlundLog.h"
#include "ostrel/orchestration/IOrchestrator.h"
#include "ostrel/orchestration/KSTState.h"
#include "ostrel/screens/IPopupService.h"
#include "ostrel/utils/Presenter.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/runtime/SignalBus.h"

namespace vorlix {
namespace {

using HandState = PlayerHandView::HandState;
using Highlight = MainPlayerCardView::HighlightOption;

// The lambda takes unsigned char because std::toupper is undefined for negative values other than
// EOF, which a plain char may hold for bytes outside ASCII.
std::string Upper(std::string text) {
  std::ranges::transform(text, text.begin(), [](unsigned char c) { return std::toupper(c); });
  return text;
}

}  // namespace

void PokerTableView::Inject(Container& container) {
  // What comes from TryGet may be absent, so rooms, profiles and chat are tested for null before
  // use. What comes from Get is used without a test.
  _rooms = container.TryGet<IRoomActivationService>();
  _model = &container.Get<PokerModel>();
  _profiles = container.TryGet<IUserProfileService>();
  _chat = container.TryGet<IChatService>();
  _presenter = container.Make<Presenter<PokerTableView>>();
  _signals = &container.Get<SignalBus>();
  _popups = &container.Get<IPopupService>();
  _orchestrator = &container.Get<IOrchestrator>();
  BecomeReady();
}

void PokerTableView::Start() {
  UiCanvas::Start();
  for (PokerSeatView* const seat : seats) seat->Hide();
  communityHand->HideAllCards();
  resultView->Hide();
  // The own turn has the table to itself: nothing the player opened stays over it.
  _subscriptions += actionMenu->Opened.Subscribe([this] { roomMenu->CloseAll(); });
  // Registered last, so that nothing the presenter draws on the view is hidden again by the lines
  // above.
  _presenter->RegisterView(*this);
}

void PokerTableView::OnDestroy() {
  // Both routines work on this view, so they are stopped before the rest is let go. The presenter
  // is tested because it exists only once Inject has run.
  _update.Stop();
  _notice.Stop();
  if (_presenter) _presenter->Dispose();
  _game.Clear();
}

// Null before the first state and for a seat outside the wired list, so callers check the result.
// The own seat is answered first because it has its own view and is not drawn from the list.
PokerSeatView* PokerTableView::SeatView(int seat) const {
  const GameStatePtr& state = _model->State();
  if (!state) return nullptr;
  if (seat == state->seat) return ownSeat;
  const std::optional<int> index = TableRules::SeatIndex(seat, state->seat);
  return index && *index < seats.size() ? seats[*index] : nullptr;
}

void PokerTableView::StartGame() {
  waitingForPlayers->SetActive(false);
  for (QQuickItem* const item : gameHud) item->setVisible(true);
  // These subscriptions gather in _game, which is cleared only in OnDestroy, so a second call
  // would add every handler again.
  _game += _model->HandEnded.Subscribe([this] { OnHandEnded(); });
  _game += _model->ChatMessageReceived.Subscribe([this](const ChatMessage& message) { OnChatMessage(message); });
  _game += _model->ShownHandReceived.Subscribe([this](const PlayerShownCardsDTO& hand) { OnShownHand(hand); });
  _game += _model->ShowPlayerCardsToVillainsRequested.Subscribe([this] { OnRevealOwnCards(); });
  _game += _model->TurnTimedOut.Subscribe([this](std::int64_t move) { OnTurnTimedOut(move); });
  if (_rooms) _rooms->UpdateRoomActivateState(RoomActivationState::Started);
  _model->PokerRoomOptions.reset();
}

// The room is found: from here the waiting room says what is going on, and no search is shown over it.
void PokerTableView::ShowSitNGoWaitingScreen(Action onTournamentStarted) {
  LobbyInfo().Hide();
  // StartGame turns both this and the next line round when play begins.
  for (QQuickItem* const item : gameHud) item->setVisible(false);
  waitingForPlayers->SetActive(true);
  waitingForPlayers->SetOnTournamentFull(std::move(onTournamentStarted));
}

void PokerTableView::ShowSitNGoResultScreen(const TournamentResultsDTO& results) {
  sitNGoResult->SetActive(true);
  sitNGoResult->SetValues(results.position, results.amount, [this] { OnTournamentRestart(); });
}

void PokerTableView::OnTournamentRestart() {
  Payload payload;
  payload.Set("SUBSCREEN", "SIT.N.GO");
  _orchestrator->Fire(KSTTrigger::LOAD_DASHBOARD, "", "", payload);
}

// Expects the model to hold the new state already, and does nothing without one. The order
// matters: old tags and cards go first, then the new moves are shown, then the routine is
// replaced.
void PokerTableView::Refresh() {
  const GameStatePtr state = _model->State();
  if (!state) return;
  // Stamped before any drawing, since TurnTimeLeft counts from this moment.
  _stateArrivedAt = Loop().Clock().RealTime();
  // Cleared before ShowMoves, which would otherwise have its new tags wiped. Dropping
  // _resultOnShow lets the result panel change again for a player who sits out.
  if (_model->IsStartingNewHand()) {
    ClearMoves();
    ClearShownCards();
    _resultOnShow = false;
  }
  ShowMoves();
  if (state->update_only_players) {
    // The running routine goes on, and its later steps read this snapshot.
    UpdatePlayers();
    UpdateResultPanel();
    // While a deal or street is still being drawn the buttons stay away; the running routine
    // brings them back itself.
    if (!_menuWaitsForCards) actionMenu->Refresh();
    return;
  }
  UpdateResultPanel();
  _update.Stop();
  if (_model->IsStartingNewHand()) {
    ownHand->HighlightLocked = false;
    _signals->Fire(PokerHandBeginSignal{});
    // A blind is reported like an action, though the player clicked nothing. With a configured big
    // blind of 100 and the own seat on it, "bigblind" goes out with 100 chips used. One seat sends
    // at most one of the two.
    const auto blind = [&](const char* action, std::int64_t amount) {
      _signals->Fire(PokerHandActionSignal{.Action = action,
                                           .TimerTotal = static_cast<float>(state->table_config.turn_timeout),
                                           .TimerLeft = static_cast<float>(state->active_seat_time_left),
                                           .ChipsUsed = static_cast<double>(amount)});
    };
    if (state->seat == state->big_blind_seat) {
      blind("bigblind", state->table_config.big_blind);
    } else if (state->seat == state->small_blind_seat) {
      blind("smallblind", state->table_config.small_blind);
    }
  }
  sitNGoInfo->Refresh();
  _update = StartRoutine(UpdateRoutine());
}

// Without own cards, as when watching, only the board counts.
bool PokerTableView::StreetIsDrawn() const {
  const bool ownCards = !_model->HasCardsInHand() || (cardDealing->HasDealt() && ownHand->IsStill());
  return ownCards && communityHand->Shows(_model->Street());
}

// Needs a state. If it arrived with 12 seconds left and this is called 3.5 seconds later, the
// result is 8.5. It is not floored, so it falls below zero once the time has passed.
float PokerTableView::TurnTimeLeft() const {
  const double elapsed = (Loop().Clock().RealTime() - _stateArrivedAt).count();
  return static_cast<float>(static_cast<double>(_model->State()->active_seat_time_left) - elapsed);
}

// Called by UpdatePlayers and again when the routine clears _menuWaitsForCards, because changing
// that flag does not by itself bring the clock back.
void PokerTableView::UpdateOwnTimer() {
  const GameStatePtr state = _model->State();
  if (_model->IsTimerActive() && !_menuWaitsForCards) {
    ownSeat->ShowTimer(static_cast<float>(state->player_timeout), TurnTimeLeft(), state->extra_time);
  } else {
    ownSeat->HideTimer();
  }
}

Routine PokerTableView::UpdateRoutine() {
  // What the game opens of itself waits for the hand's result to be drawn; a newer snapshot lets go with the routine.
  const Subscription resultHold = _model->HandHasEnded() ? _popups->HoldUnasked() : Subscription();
  // When the flop arrives and the board still shows no cards, this is true and the controls stay
  // hidden until the end of the routine. When only a bet changed, it is false and the buttons
  // refresh at once.
  _menuWaitsForCards = _model->IsStartingNewHand() || !StreetIsDrawn();
  if (_menuWaitsForCards) {
    actionMenu->HideAll();
  } else {
    if (_model->HandHasEnded() || _model->NoActiveSeat()) actionMenu->Hide();
    actionMenu->UpdateExtraButtonState();
    actionMenu->Refresh();
  }
  // The board is drawn at one of two points. On a new hand it comes before the deal; otherwise it
  // comes further down, after the street's bets have gone to the pot.
  if (_model->IsStartingNewHand()) {
    potView->UpdateAllPots();
    co_await communityHand->UpdateCardsInTable(_model->Street(), _model->State()->table);
  }
  UpdatePlayers();
  // CardDealing fills this list and PotWinners reads it. Shared ownership keeps it alive for
  // whichever routine still holds it.
  auto faceUp = std::make_shared<std::vector<PlayerCardView*>>();
  co_await CardDealing(faceUp);
  if (_model->HasPots() && _model->ChipsMovedToPot()) {
    co_await tableChips->AnimateChipsToPot(_model->BetsToPot(), [this](int seat) { return SeatView(seat); });
    // What went back to its owner has left the pot before it is won.
    potView->UpdateAllPots();
  }
  if (!_model->IsStartingNewHand())
    co_await communityHand->UpdateCardsInTable(_model->Street(), _model->State()->table);
  // Runs after the board is drawn, so the old street's tags stay until the new cards are in view.
  EndStreetMoves();
  if (_model->HandHasEnded()) co_await PotWinners(faceUp);
  if (_resultOnShow && !_model->IsSitting()) {
    // Who sits out reads who won before the panel offers the way back in again.
    co_await WaitForSeconds(Seconds(resultReadingSeconds));
    // Cleared before the call, because UpdateResultPanel leaves the panel alone for a player
    // sitting out while this is set.
    _resultOnShow = false;
    UpdateResultPanel();
  }
  co_await BetChips();
  if (_menuWaitsForCards) {
    // Also when a routine that was stopped left the cards on their way.
    co_await WaitUntil([this] { return StreetIsDrawn(); });
    _menuWaitsForCards = false;
    actionMenu->UpdateExtraButtonState();
    actionMenu->Refresh();
    UpdateOwnTimer();
  }
  // The hold on popups ends with this routine, so waiting here lengthens it. A player sitting out
  // at hand's end waits twice: with the default 1.5 seconds that makes 3, plus the time the bets
  // take.
  if (resultHold) co_await WaitForSeconds(Seconds(resultReadingSeconds));
}

// A latch: sitting down again does not clear it, only being seated and playing does. With sitted
// true but playing false it stays set, so CardDealing shows no folded hand. Both callers refresh
// it before they rely on it.
void PokerTableView::UpdateSatOut() {
  const GameStateDTO& state = *_model->State();
  if (_satOut && state.playing && state.sitted) _satOut = false;
  if (!_satOut && _model->IsSpectator()) _satOut = true;
}

void PokerTableView::UpdatePlayers() {
  const GameStatePtr state = _model->State();
  UpdateSatOut();

  // Marks the views that received a player; the loop further down hides the others, so a player
  // who left does not linger.
  std::array<bool, MaxNumberOfSeats> drawn{};
  for (const PlayerDTO& player : state->players) {
    const std::optional<int> index = TableRules::SeatIndex(player.seat, state->seat);
    // A seat that no view draws, or the own seat twice, is left out.
    if (!index || *index >= seats.size() || player.seat == state->seat) continue;
    PokerSeatView& seat = *seats[*index];
    drawn[static_cast<std::size_t>(*index)] = true;
    PokerUserProfileDTO profile = player.profile.value_or(PokerUserProfileDTO{});
    // Set from the player entry, so a click opens the right profile even when the state carried
    // none and the blank one is used.
    profile.userId = player.dorrix_id;
    seat.seatNumber = player.seat;
    seat.ShowSeat(profile, player.playing, player.stack, [this](const PokerUserProfileDTO& clicked) {
      if (_profiles) _profiles->OpenProfile(true, clicked);
    });
    if (_model->IsActiveSeat(player.seat)) {
      seat.ShowTimer(static_cast<float>(state->player_timeout), TurnTimeLeft(), state->extra_time);
    } else {
      seat.HideTimer();
    }
  }
  dealerAnimator->SetInteger("Position", TableRules::DealerPosition(state->dealer_seat, state->seat));
  for (qsizetype i = 0; i < seats.size() && i < MaxNumberOfSeats; ++i) {
    if (!drawn[static_cast<std::size_t>(i)]) seats[i]->Hide();
  }
  ownSeat->seatNumber = state->seat;
  ownSeat->ShowSeat(state->profile.value_or(PokerUserProfileDTO{}), _model->IsPlaying(), state->stack);
  UpdateOwnTimer();
  // Raised last, so listeners find every seat, the dealer mark and the own clock already up to
  // date.
  PlayersUpdated.Raise();
}

void PokerTableView::ShowMoves() {
  const GameStateDTO& state = *_model->State();
  for (const int seat : _model->MovedSeats()) {
    // A seat that no view draws is skipped.
    PokerSeatView* const view = SeatView(seat);
    if (!view) continue;
    // A move that this snapshot can no longer tell truly leaves no tag, rather than a wrong one.
    if (const std::optional<MoveLabel> move = MoveLabel::Of(state, seat)) {
      view->ShowMove(*move);
    } else {
      view->ClearMove();
    }
  }
}

void PokerTableView::EndStreetMoves() {
  // The exchange stores the current street and returns the former one. Going from PreFlop to Flop,
  // the two differ and every tag gets its closing time, 2 seconds by default; a second call on the
  // Flop finds them equal and returns.
  if (std::exchange(_movesStreet, _model->Street()) == _model->Street()) return;
  for (PokerSeatView* const seat : seats) seat->EndStreetMove(Seconds(moveSeconds));
  ownSeat->EndStreetMove(Seconds(moveSeconds));
}

void PokerTableView::ClearMoves() {
  // Without this reset, a hand that follows one ended on a later street would look like a street
  // change, and EndStreetMoves would end the tags just shown for the new hand.
  _movesStreet = PokerModel::StreetName::PreFlop;
  for (PokerSeatView* const seat : seats) seat->ClearMove();
  ownSeat->ClearMove();
}

// The last showdown's cards leave before the new hand's pot and turn are drawn, not once the deal has flown back.
void PokerTableView::ClearShownCards() {
  for (PokerSeatView* const seat : seats) {
    for (PlayerCardView* const card : seat->FaceUpCards()) card->Hide();
  }
  ownHand->SetState(HandState::Hidden, {});
}

// Reads one card per face-up view without checking, so callers first make sure that at least two
// cards came.
void PokerTableView::ShowFaceUp(PokerSeatView& seat, const std::vector<CardDTO>& cards,
                                PlayerCardView::HighlightOption option) {
  const auto faceUp = seat.FaceUpCards();
  for (std::size_t i = 0; i < faceUp.size(); ++i) {
    faceUp[i]->Show(cards[i]);
    faceUp[i]->highlight = option;
  }
  seat.SetFaceDownCardsVisibility(false);
}

// Draws the opponents' cards first, then the own hand. Opponents' cards that lie open are added to
// faceUp, so that PotWinners can light them.
Routine PokerTableView::CardDealing(std::shared_ptr<std::vector<PlayerCardView*>> faceUp) {
  if (_model->IsStartingNewHand()) co_await cardDealing->CollectCards();
  {
    // The block drops this state before the waits below; the own hand is then drawn from one read
    // afresh.
    const GameStatePtr state = _model->State();
    for (const PlayerDTO& player : state->players) {
      PokerSeatView* const seat = player.seat == state->seat ? nullptr : SeatView(player.seat);
      if (!seat) continue;
      seat->SetFaceDownCardsVisibility(player.playing && player.cards_in_hand > 0);
      // Cards are turned up only when both were sent and the model says they lie open. Otherwise
      // the views are hidden, which also removes cards left from an earlier state.
      if (player.cards.size() < 2 || !_model->CardsLieOpen(player.seat)) {
        for (PlayerCardView* const card : seat->FaceUpCards()) card->Hide();
      } else {
        ShowFaceUp(*seat, player.cards, PlayerCardView::Showing);
        for (PlayerCardView* const card : seat->FaceUpCards()) faceUp->push_back(card);
      }
    }
  }
  if (_model->IsStartingNewHand()) co_await ownHand->SetState(HandState::Hidden);
  // Cards already dealt are left alone. If they are not, PreFlop plays the deal, while any later
  // street, as when joining on the turn, goes through ShowCards instead.
  if (!cardDealing->CardsAreDealt()) {
    if (_model->Street() == PokerModel::StreetName::PreFlop) {
      co_await cardDealing->DealCards();
    } else {
      co_await cardDealing->ShowCards();
    }
  }
  const GameStatePtr state = _model->State();
  // Hidden is the answer unless the player holds two cards. Playing gives Playing; seated but no
  // longer playing gives Fold, or Hidden while _satOut holds.
  HandState next = HandState::Hidden;
  ownSeat->SetFaceDownCardsVisibility(_model->HasCardsInHand());
  if (_model->HasCardsInHand() && state->hand.size() >= 2) {
    const bool seated = state->sitted;
    const bool playing = state->playing;
    // A hand that is still live stays in sight after its player is sat out, as when the table checked for them.
    if (playing) {
      next = HandState::Playing;
    } else if (seated) {
      next = _satOut ? HandState::Hidden : HandState::Fold;
    }
    // Normal while playing a hand that goes on, and at its end for a hand that may not be kept
    // hidden. A folded hand, or one that may stay hidden at the end, is dimmed.
    Highlight highlight = Highlight::Obscured;
    if (playing) highlight = state->hand_has_ended ? Highlight::Obscured : Highlight::Normal;
    if (state->hand_has_ended && !_model->CanKeepCardsHidden(state->seat)) highlight = Highlight::Normal;
    ownHand->UpdateCards(state->hand[0], state->hand[1]);
    ownHand->UpdateCardHighlight(highlight, false);
  }
  co_await ownHand->SetState(next);
}

Routine PokerTableView::PotWinners(std::shared_ptr<std::vector<PlayerCardView*>> faceUp) {
  const GameStatePtr state = _model->State();
  if (!state->pots) co_return;
  const int stillIn = _model->PlayersPlayingEndOfHand();
  const std::vector<std::vector<PokerModel::SeatAmmountPair>> winners = _model->GetPotsWinners();
  // Each winner's seat tells what it took, so that a split reads as one with the panel that names one of them.
  std::map<int, std::int64_t> won;
  for (std::size_t p = 0; p < winners.size() && p < state->pots->size(); ++p) {
    const PotDTO& pot = (*state->pots)[p];
    // With one player left the others have folded, so no cards decided the pot and none are lit.
    if (stillIn > 1) HighlightWinningCards(pot, *faceUp);
    // Also for a seat that sits out, so that it can tell who won.
    ShowPotWinners(pot, winners[p]);
    for (const PokerModel::SeatAmmountPair& winner : winners[p]) {
      won[winner.seat] += winner.ammount;
      if (PokerSeatView* const seat = SeatView(winner.seat)) seat->ShowMove(MoveLabel::Won(won[winner.seat]));
    }
    // Awaited, so the next pot's panel and lights come only after these chips have landed.
    co_await tableChips->AnimateChipsToPlayer(winners[p], [this](int seat) { return SeatView(seat); });
  }
}

void PokerTableView::HighlightWinningCards(const PotDTO& pot, std::vector<PlayerCardView*>& faceUp) {
  const GameStateDTO& state = *_model->State();
  const std::array ownCards{ownHand->card1, ownHand->card2};
  // The cards lit are those of the winner that the result panel names: the last one of a split, and of this pot.
  for (PlayerCardView* const card : faceUp) {
    if (card->highlight == PlayerCardView::Highlighted) card->highlight = PlayerCardView::Obscured;
  }
  for (MainPlayerCardView* const card : ownCards) {
    if (card->highlight == MainPlayerCardView::Highlighted) card->highlight = MainPlayerCardView::Obscured;
  }
  // The 0 for a pot without winners matches nobody, as the loop below then has no seats to visit.
  const int named = pot.winner_seats.empty() ? 0 : pot.winner_seats.back();
  const std::vector<CardDTO> lit = _model->WinningCardsOf(pot, named);
  for (const int seat : pot.winner_seats) {
    if (const PlayerDTO* villain = _model->TryGetVillainData(seat)) {
      PokerSeatView* const view = SeatView(seat);
      if (!view || villain->cards.size() < 2) continue;
      ShowFaceUp(*view, villain->cards, PlayerCardView::Obscured);
      for (PlayerCardView* const card : view->FaceUpCards()) {
        // A card gathered during the deal may enter twice. The list is used only to set
        // highlights, so the repeat changes nothing.
        faceUp.push_back(card);
        if (seat == named && card->MatchesAny(lit)) card->highlight = PlayerCardView::Highlighted;
      }
    } else if (seat == state.seat) {
      for (MainPlayerCardView* const card : ownCards) {
        const bool lights = seat == named && card->MatchesAny(lit);
        card->highlight = lights ? MainPlayerCardView::Highlighted : MainPlayerCardView::Obscured;
      }
    }
  }
  communityHand->HighlightCards(pot.winner_cards);
}

void PokerTableView::ShowPotWinners(const PotDTO& pot, const std::vector<PokerModel::SeatAmmountPair>& winners) {
  const std::string handName = Upper(pot.winner_hand);
  // Keeps the result in place for a player sitting out until the routine has given time to read
  // it.
  _resultOnShow = true;
  // Each winner is written to the same panel in turn, so the last one stays, the one whose cards
  // are lit.
  for (const PokerModel::SeatAmmountPair& winner : winners) {
    if (const PlayerDTO* villain = _model->TryGetVillainData(winner.seat)) {
      resultView->ShowEnd(winner.ammount, villain->profile ? villain->profile->nickname : "", handName);
    } else if (winner.seat == _model->State()->seat) {
      ownSeat->TriggerFireworks();
      resultView->ShowPlayerWin(winner.ammount, handName);
    }
  }
}

Routine PokerTableView::BetChips() {
  tableChips->SetChipsWithPlayers();
  potView->UpdateAllPots();
  // Counts the bet animations still running. It is shared because the callbacks hold it too and
  // may fire after this routine has been stopped.
  auto pending = std::make_shared<int>(0);
  const GameStatePtr state = _model->State();
  std::array<bool, MaxNumberOfSeats> touched{};
  for (const PlayerDTO& player : state->players) {
    const std::optional<int> index = TableRules::SeatIndex(player.seat, state->seat);
    if (!index || *index >= seats.size() || player.seat == state->seat) continue;
    touched[static_cast<std::size_t>(*index)] = true;
    // Raised before the call, so a callback that comes at once is counted correctly. Three
    // opponents and the own seat make 4, and the wait below ends when all have reported.
    ++*pending;
    seats[*index]->BetView().SetChipsAmount(player.current_bet, true, [pending] { --*pending; });
  }
  for (qsizetype i = 0; i < seats.size() && i < MaxNumberOfSeats; ++i) {
    // Seats without a player are set to zero with no callback, so the count leaves them out.
    if (!touched[static_cast<std::size_t>(i)]) seats[i]->BetView().SetChipsAmount(0, false);
  }
  ++*pending;
  ownSeat->BetView().SetChipsAmount(state->current_bet, true, [pending] { --*pending; });
  co_await WaitUntil([pending] { return *pending <= 0; });
}

void PokerTableView::UpdateResultPanel() {
  const GameStatePtr state = _model->State();
  UpdateSatOut();
  if (state->sitted) {
    _wasSitting = true;
    // Who has sat back in hears when they are dealt in, until they are.
    const bool dealtInNext = !state->dealt_into_round || _satOut;
    if (state->playing) {
      // Still playing with an empty stack means all the chips are in, so the panel says so;
      // otherwise it stays out of the way.
      _model->IsStackEmpty() ? resultView->ShowAllInPanel() : resultView->Hide();
    } else if (!_model->HasCardsInHand() || state->hand_has_ended || _satOut) {
      resultView->ShowWaiting(dealtInNext);
    } else {
      // Reached by a player who folded, still has cards and waits while the others play on.
      resultView->ShowBigChipSalePanel();
    }
    return;
  }
  if (_wasSitting) {
    // Sent once for each time the player stops sitting: _wasSitting must be set again by a seated
    // state before another can go out.
    _signals->Fire(PokerHandSitOutSignal{.Trigger = "Timeout"});
    _wasSitting = false;
  }
  if (_resultOnShow) return;
  // A tournament shows the waiting panel, not the offer to sit back in.
  _model->IsTournament ? resultView->ShowWaiting() : resultView->ShowSitBackInPanel();
}

void PokerTableView::OnHandEnded() {
  const GameStatePtr state = _model->State();
  if (!state) return;
  const std::int64_t winnings = state->total_winnings;
  _signals->Fire(PokerHandCompleteSignal{.LevelXPGained = static_cast<float>(_model->XPGainedFromHand),
                                         .ChipsGained = static_cast<double>(winnings),
                                         .Rake = TableRules::Rake(winnings, state->total_winner_pot),
                                         .PotContribution = static_cast<double>(state->bet)});
}

void PokerTableView::OnChatMessage(const ChatMessage& message) {
  const GameStatePtr state = _model->State();
  if (!state || !_chat || !_chat->IsActive() || !_chat->IsEnabled()) return;
  if (message.seat == state->seat || _chat->IsMuted(message.userId)) return;
  // Seat and user must both match, so a late message from someone who left is not shown over
  // whoever took the seat.
  const bool known = std::ranges::any_of(state->players, [&](const PlayerDTO& player) {
    return player.seat == message.seat && player.dorrix_id == message.userId;
  });
  PokerSeatView* const seat = known ? SeatView(message.seat) : nullptr;
  if (seat) seat->ShowMessageBubble(message.message, static_cast<float>(chatBubbleDuration));
}

void PokerTableView::OnShownHand(const PlayerShownCardsDTO& hand) {
  const GameStatePtr state = _model->State();
  if (!state || hand.seat == state->seat) return;
  const auto fail = [&](const std::string& why) {
    OrlundLog::LogError("Trying to show received hand: " + why + " State:" + WriteMatchJson(*state));
  };
  // Guards ShowFaceUp, which reads a card for each view. A single card is logged as "not enough
  // cards (1)." and nothing is drawn.
  if (hand.cards.size() < 2) return fail("not enough cards (" + std::to_string(hand.cards.size()) + ").");
  PokerSeatView* const seat = SeatView(hand.seat);
  if (!seat) return fail("Face up cards list is empty or null.");
  ShowFaceUp(*seat, hand.cards, PlayerCardView::Showing);
}

void PokerTableView::OnTurnTimedOut(std::int64_t move) {
  // Any move other than a check is told as a fold.
  timeOutNotice = move == OpCodes::Check ? "Time's up! We checked for you" : "Time's up! We folded for you";
  // Otherwise the older timer would clear the newer notice: with 4 seconds each and a second
  // timeout 3 seconds after the first, it would vanish after 1.
  _notice.Stop();
  // The table is passed as a parameter, not captured. Coroutine parameters are kept in its frame,
  // while captures belong to the lambda object, which is gone after this statement.
  _notice = StartRoutine([](PokerTableView& table) -> Routine {
    co_await WaitForSeconds(Seconds(table.timeOutNoticeDuration));
    table.timeOutNotice = QString();
  }(*this));
}

void PokerTableView::OnRevealOwnCards() {
  // Brought to normal brightness first, as the hand may have been dimmed when it ended.
  ownHand->UpdateCardHighlight(Highlight::Normal, true);
  ownHand->SetState(HandState::Reveal, {});
}

}  // namespace vorlix
