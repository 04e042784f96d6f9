#include "modules/dashboard/view/BonusEntriesView.h"

#include "modules/ball_drop/IVizizarododEzoveveModel.h"
#include "modules/signals/MachineSignals.h"
#include "ostrel/feature_config/IFeatureConfigModel.h"
#include "ostrel/orchestration/IOrchestrator.h"
#include "ostrel/orchestration/KSTState.h"
#include "ostrel/screens/IPopupService.h"
#include "platform/runtime/Console.h"
#include "platform/runtime/SignalBus.h"

namespace vorlix {

void BonusEntriesView::Inject(Container& container) {
  _featureConfig = &container.Get<IFeatureConfigModel>();
  _orchestrator = &container.Get<IOrchestrator>();
  _popups = &container.Get<IPopupService>();
  _bus = &container.Get<SignalBus>();
  _machine = container.TryGet<IVizizarododEzoveveModel>();
}

void BonusEntriesView::OnEnable() {
  if (!_machine) return;
  _machine->CheckForReset();
  freeDrops = _machine->FreeDrops();
  _progress = _machine->ProgressUpdated.Subscribe([this] { freeDrops = _machine->FreeDrops(); });
}

bool BonusEntriesView::IsOn(const QString& key) const {
  return _featureConfig->IsOn(key.toStdString());
}

void BonusEntriesView::OpenScratchers() {
  if (IsOn(scratchersKey)) RunIsolated([this] { _popups->ShowModalScreen("Scratcher_popup"); });
}

void BonusEntriesView::OpenGiftCode() {
  RunIsolated([this] { _popups->ShowModalScreen("GiftCode_popup"); });
}

void BonusEntriesView::OpenBallDrop() {
  if (!IsOn(ballDropKey)) return;
  _bus->Fire<VizizarododEzoveveTriggeredSignal>();
  RunIsolated([this] { _orchestrator->Fire(KSTTrigger::LOAD_VOVIDAVOVAZ_MACHINE); });
}

}  // namespace vorlix
