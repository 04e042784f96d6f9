/*
 * Gives the lobby buttons their click handlers: each takes the signal bus from the container on
 * injection and fires a signal when clicked. `Inject` has to run before `OnClick`, since the
 * pointers are null until then.
 */
#include "modules/analytics/view/LobbyButtonHooks.h"

#include "modules/poker/PokerModel.h"
#include "modules/signals/PokerSignals.h"
#include "platform/runtime/SignalBus.h"

namespace vorlix {

void PokerTileTrigger::Inject(Container& container) {
  _bus = &container.Get<SignalBus>();
}

void PokerTileTrigger::OnClick() {
  _bus->Fire<PokerLobbyTileClickedSignal>();
}

void PokerTableConfigurationTrigger::Inject(Container& container) {
  _bus = &container.Get<SignalBus>();
}

void PokerTableConfigurationTrigger::OnClick() {
  _bus->Fire(PokerTableConfigTriggerSignal{
      .FromWhere = configMode == ConfigMode::SitNGo ? "SitNGo" : "SelectYourStakes", .Trigger = "tile"});
}

void PlayNowTrigger::Inject(Container& container) {
  _bus = &container.Get<SignalBus>();
  _poker = &container.Get<PokerModel>();
}

void PlayNowTrigger::OnClick(const QString& fromWhere) {
  // The game is chosen before the signal fires, so a subscriber that reads the model in its
  // handler finds the new choice. Resetting the room options drops what an earlier choice left
  // there.
  _poker->GameName = "Ring";
  _poker->GameType = "TexasHoldem";
  _poker->IsTournament = false;
  _poker->PokerRoomOptions.reset();
  _bus->Fire(PokerTableTriggerSignal{.FromWhere = fromWhere.toStdString(), .Trigger = "tile"});
}

}  // namespace vorlix
