#include "modules/dashboard/view/VizizarododEzoveveView.h"

#include "modules/ball_drop/IVizizarododEzoveveModel.h"
#include "modules/signals/MachineSignals.h"
#include "ostrel/logging/OrlundLog.h"
#include "ostrel/orchestration/IOrchestrator.h"
#include "ostrel/orchestration/KSTState.h"
#include "ostrel/screens/IPopupService.h"
#include "platform/runtime/Console.h"
#include "platform/runtime/SignalBus.h"

namespace vorlix {

void VizizarododEzoveveView::Inject(Container& container) {
  _popups = &container.Get<IPopupService>();
  _orchestrator = &container.Get<IOrchestrator>();
  _bus = &container.Get<SignalBus>();
  // The switch is a child of this view, and children are injected after their parent.
  featureConfig->Inject(container);
  const int freeDrops = container.Get<IVizizarododEzoveveModel>().FreeDrops();
  notificationShown = freeDrops > 0 && featureConfig->IsFeatureActive();
  notificationText = ToQt(std::to_string(freeDrops));
}

void VizizarododEzoveveView::OnButtonClicked() {
  RunIsolated([this] {
    OrlundLog::LeaveBreadcrumbTrail();
    // Every press counts for the analytics, which time the machine's loading from here.
    _bus->Fire<VizizarododEzoveveTriggeredSignal>();
    if (featureConfig->IsFeatureActive()) {
      _orchestrator->Fire(KSTTrigger::LOAD_VOVIDAVOVAZ_MACHINE);
    } else {
      _popups->ShowMessageDialog(featureConfig->FeatureName(), "Feature not available.", "OK");
    }
  });
}

}  // namespace vorlix
