/*
 * Connects the overlay to the time machine and the poker model. Clicks and list choices go to the
 * machine, which pushes a state into the model, and the model's change event then brings the
 * overlay back to `Refresh`. The machine's own events cover what changes no state, such as turning
 * it on or stopping a replay. A second component follows the same events to show the replayed
 * player's avatar.
 */
#include "debug/time_machine/view/PokerTimeMachineView.h"

#include "debug/time_machine/PokerTimeMachine.h"
#include "modules/poker/PokerModel.h"

namespace vorlix {

void PokerTimeMachineView::Inject(Container& container) {
  _model = &container.Get<PokerModel>();
  _timeMachine = &container.Get<PokerTimeMachine>();
  // Kept apart from the button subscriptions and held until `OnDestroy`: a hidden overlay has to
  // hear `EnabledChanged`, or it could not come back.
  _watching += _model->StateChanged.Subscribe([this] { Refresh(); });
  _watching += _timeMachine->EnabledChanged.Subscribe([this](bool) { UpdateVisibility(); });
  _watching += _timeMachine->ReplayingChanged.Subscribe([this](bool) { UpdateVisibility(); });
}

void PokerTimeMachineView::OnEnable() {
  UpdateVisibility();
}

void PokerTimeMachineView::Start() {
  previousButton->interactable = false;
  nextButton->interactable = false;
  playersInteractable = false;
  _subscriptions += replayButton->Clicked.Subscribe([this] { Replay(); });
  _subscriptions += previousButton->Clicked.Subscribe([this] { _timeMachine->Prev(); });
  _subscriptions += nextButton->Clicked.Subscribe([this] { _timeMachine->Next(); });
}

void PokerTimeMachineView::OnDestroy() {
  _watching.Clear();
}

void PokerTimeMachineView::UpdateVisibility() {
  SetActive(_timeMachine->Enabled());
  if (_timeMachine->Enabled()) Refresh();
}

void PokerTimeMachineView::Refresh() {
  // With no state on the table the widgets keep what they last had, and `Replay` does nothing
  // either.
  if (!_model->State()) return;
  const bool replaying = _timeMachine->Replaying();
  replayText = replaying ? QString::number(_timeMachine->CurrentStateIndex()) : QStringLiteral("R");
  previousButton->interactable = replaying;
  nextButton->interactable = replaying;
  playersInteractable = replaying;

  QStringList names;
  // Stays 0 when the selected nickname is not in the list, as before the first replay or after a
  // paste that dropped the player.
  int selected = 0;
  for (const std::string& nickname : _timeMachine->AvailablePlayers()) {
    if (nickname == _timeMachine->SelectedPlayer()) selected = static_cast<int>(names.size());
    names.push_back(QString::fromStdString(nickname));
  }
  // The names go first, so that the index set after them points into the new list.
  players = names;
  selectedPlayer = selected;
}

void PokerTimeMachineView::ChoosePlayer(int index) {
  if (!_timeMachine->Replaying() || index < 0 || index >= players->size()) return;
  // The index is passed on to show the same step from the other seat. If that player has fewer
  // states, the machine falls back to the first one.
  _timeMachine->Replay(players->at(index).toStdString(), _timeMachine->CurrentStateIndex());
}

void PokerTimeMachineView::Replay() {
  const GameStatePtr& state = _model->State();
  if (!state) return;
  // The same button starts and stops. Stopping pushes no state, so the table keeps the last one
  // shown.
  if (_timeMachine->Replaying()) return _timeMachine->SetReplaying(false);
  // The player's own view comes first; without a profile the machine takes its first player.
  _timeMachine->Replay(state->profile ? std::optional(state->profile->nickname) : std::nullopt, -1);
}

void TimeMachinePlayerAvatar::Inject(Container& container) {
  _model = &container.Get<PokerModel>();
  _timeMachine = &container.Get<PokerTimeMachine>();
  _replaying = _timeMachine->ReplayingChanged.Subscribe([this](bool replaying) { OnReplayingChanged(replaying); });
}

void TimeMachinePlayerAvatar::OnDestroy() {
  _replaying.Cancel();
  _states.Cancel();
}

void TimeMachinePlayerAvatar::OnReplayingChanged(bool replaying) {
  if (!replaying) {
    // Without this, later live states would go on changing the avatar.
    _states.Cancel();
    avatar->LoadAvatar(std::nullopt);
    return;
  }
  // The machine announces a replay before it pushes the first state. The call below therefore
  // shows the player now on the table, and this subscription brings the replayed one right after.
  // It also covers a change of player in mid-replay, which raises no `ReplayingChanged`.
  _states = _model->StateChanged.Subscribe([this] { ShowReplayedAvatar(); });
  ShowReplayedAvatar();
}

void TimeMachinePlayerAvatar::ShowReplayedAvatar() {
  const GameStatePtr& state = _model->State();
  // A state without a profile leaves the last avatar in place.
  if (state && state->profile) avatar->LoadAvatar(state->profile->avatar);
}

}  // namespace vorlix
