// The journeys that sit at a table: the way there, as a player takes it, the table's view and what the sandbox knows
// of it.
#pragma once

#include "modules/poker_room/view/PokerTableView.h"
#include "tests/journeys/GameTest.h"

namespace vorlix {

class TableTest : public GameTest {
protected:
  void SetUp() override { ReachDashboard(); }

  PokerTableView& Table() { return Get<PokerTableView>("PokerRoomSkinned_screen"); }

  /// From the dashboard through the stake lobby to PLAY, at the lowest stake with as many seats as asked.
  void PlayRingGame(int seats = 9) {
    OpenLobby("CashGamesTile", "SelectYourStakesLobby");
    CycleTo("SelectYourStakesLobby/PlayersButton", fmt::format("Seats {}", seats));
    Click("SelectYourStakesLobby/PlayButton");
  }

  /// Plays a ring game and waits until the player's own seat is drawn.
  void EnterTable(int seats = 9) {
    PlayRingGame(seats);
    WaitForState(KSTState::ROOM);
    WaitUntil(
        "a seat at the table", [&] { return Table().ownSeat->IsVisible(); }, 60s);
  }

  /// From the dashboard through the Sit-n-Go lobby to PLAY, at the lowest buy-in, and into the waiting room.
  void EnterSitNGo(const std::string& speed = "Turbo", int players = 5) {
    OpenLobby("SitNGoTile", "SitNGoLobby");
    CycleTo("SitNGoLobby/PlayersButton", fmt::format("Players {}", players));
    CycleTo("SitNGoLobby/SpeedButton", "Speed " + speed);
    Click("SitNGoLobby/PlayButton");
    WaitForState(KSTState::ROOM);
  }

  sandbox::TableTruth Truth() { return sandbox->TablesBackDoor().Tables().front(); }

  /// Whether two items that are drawn cover a part of each other on screen.
  static bool Overlap(const QQuickItem& one, const QQuickItem& other) {
    const auto onScreen = [](const QQuickItem& item) {
      return item.mapRectToScene({0, 0, item.width(), item.height()});
    };
    return one.isVisible() && other.isVisible() && onScreen(one).intersects(onScreen(other));
  }

  /// What a hand needs in sight: the felt, every seat, the own cards, the board, the pots and the own buttons.
  std::vector<const QQuickItem*> WhatTheHandNeeds() {
    PokerTableView& table = Table();
    std::vector<const QQuickItem*> needed{table.ownSeat, table.ownHand, table.communityHand, table.potView};
    needed.push_back(table.actionMenu);
    needed.push_back(&Get<QQuickItem>("TableFelt"));
    for (const PokerSeatView* const seat : table.seats) needed.push_back(seat);
    return needed;
  }

  void OpenLobby(const char* tile, const std::string& lobby) {
    Click("PokerRoomsTile");
    Click(tile);
    WaitUntil("the lobby's offer", [&] { return CanClick(lobby + "/PlayButton"); });
  }

  /// Clicks a lobby's cycling button until it reads `text`.
  void CycleTo(const std::string& button, const std::string& text) {
    for (int clicks = 0; clicks < 4 && TextOf(button) != text; ++clicks) Click(button);
    ASSERT_EQ(TextOf(button), text);
  }
};

}  // namespace vorlix
