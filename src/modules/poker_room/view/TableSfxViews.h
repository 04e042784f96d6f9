// The table's own sounds: a player folding or checking.
#pragma once

#include "content/kit/KitTypes.h"
#include "modules/poker_room/view/PokerTableView.h"

namespace vorlix {

class PokerTableSfxHandler : public Component {
  Q_OBJECT
  WIRED(vorlix::PokerTableView*, tableView)
  WIRED(vorlix::Sound*, foldSound)
  WIRED(vorlix::Sound*, checkSound)

protected:
  void Inject(Container& container) override;

private:
  void OnPlayersUpdated();

  PokerModel* _model = nullptr;
  std::string _lastHeard;
};

}  // namespace vorlix
