// The journeys that sit at a ring table: the way there, the table's view and what the sandbox knows of it.
#pragma once

#include "modules/poker_room/view/PokerTableView.h"
#include "ostrel/orchestration/IOrchestrator.h"
#include "tests/journeys/GameTest.h"

namespace vorlix {

class TableTest : public GameTest {
protected:
  void SetUp() override { ReachDashboard(); }

  PokerTableView& Table() { return Get<PokerTableView>("PokerRoomSkinned_screen"); }

  /// Goes from the dashboard to the room and waits until the player's own seat is drawn.
  void EnterTable() {
    Service<IOrchestrator>().Fire(KSTTrigger::LOAD_ROOM);
    WaitForState(KSTState::ROOM);
    WaitUntil(
        "a seat at the table", [&] { return Table().ownSeat->IsVisible(); }, 60s);
  }

  sandbox::TableTruth Truth() { return sandbox->TablesBackDoor().Tables().front(); }
};

}  // namespace vorlix
