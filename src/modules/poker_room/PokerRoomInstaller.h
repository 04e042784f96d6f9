// Binds the presenters of the table screen.
#pragma once

#include "modules/poker_room/internal/PokerRoomMenuPanelPresenter.h"

namespace vorlix {

class Container;

struct PokerRoomInstaller {
  MenuPanelSettings MenuPanel;

  void InstallBindings(Container& container) const;
};

}  // namespace vorlix
