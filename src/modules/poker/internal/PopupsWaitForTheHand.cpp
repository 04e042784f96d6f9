#include "modules/poker/internal/PopupsWaitForTheHand.h"

#include "ostrel/orchestration/KSTState.h"

namespace vorlix {

PopupsWaitForTheHand::PopupsWaitForTheHand(IPopupService& popups, PokerModel& poker, IOrchestrator& orchestrator,
                                           FrameLoop& frames)
    : _popups(popups), _poker(poker), _orchestrator(orchestrator), _frames(frames) {
  _states = poker.StateChanged.Subscribe([this] { Follow(); });
}

void PopupsWaitForTheHand::Follow() {
  if (!DealtInALiveHand()) {
    _watchingTheTable.Cancel();
    _hold.Cancel();
    return;
  }
  if (_hold) return;
  _hold = _popups.HoldUnasked();
  _watchingTheTable = _frames.On(Phase::LateUpdate, [this] { Follow(); });
}

bool PopupsWaitForTheHand::DealtInALiveHand() const {
  const GameStatePtr& hand = _poker.State();
  // Dealt in stays true through a fold and an all-in: a popup then would cover the run-out and the showdown.
  return _orchestrator.State() == KSTState::ROOM && hand && !hand->hand_has_ended && hand->dealt_into_round;
}

}  // namespace vorlix
