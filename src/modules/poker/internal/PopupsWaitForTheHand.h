// Holds back what the game opens of itself while the player is dealt into a live hand at the table.
#pragma once

#include "modules/poker/PokerModel.h"
#include "ostrel/orchestration/IOrchestrator.h"
#include "ostrel/screens/IPopupService.h"
#include "platform/runtime/FrameLoop.h"

namespace vorlix {

/// The hand's end or leaving the table lets them through, not a fold or an all-in, whose run-out and showdown are
/// the player's to watch; the table then keeps them back while it draws the result. A popup of that kind that is open
/// at the deal gives way until then, so that no turn runs out behind it.
class PopupsWaitForTheHand {
public:
  PopupsWaitForTheHand(IPopupService& popups, PokerModel& poker, IOrchestrator& orchestrator, FrameLoop& frames);

private:
  void Follow();
  bool DealtInALiveHand() const;

  IPopupService& _popups;
  PokerModel& _poker;
  IOrchestrator& _orchestrator;
  FrameLoop& _frames;

  Subscription _states;
  Subscription _hold;
  /// The table can go without another snapshot.
  Subscription _watchingTheTable;
};

}  // namespace vorlix
