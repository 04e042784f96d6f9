#include "modules/poker_room/view/TableSfxViews.h"

namespace vorlix {

void PokerTableSfxHandler::Inject(Container& container) {
  _model = &container.Get<PokerModel>();
  _subscriptions += tableView->PlayersUpdated.Subscribe([this] { OnPlayersUpdated(); });
}

void PokerTableSfxHandler::OnPlayersUpdated() {
  const GameStatePtr& state = _model->State();
  if (!state || !state->last_game_action) return;
  // A snapshot that only repeats the seats has no move of its own to be heard.
  if (state->id == std::exchange(_lastHeard, state->id)) return;
  if (state->last_game_action->op_code == OpCodes::Fold) foldSound->play();
  if (state->last_game_action->op_code == OpCodes::Check) checkSound->play();
}

}  // namespace vorlix
