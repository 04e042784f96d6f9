/*
 * Sends a trigger to the orchestrator unless a switched-off feature guards it, in which case a
 * dialog is shown instead. Inject must run first: it resolves the services and indexes the
 * declared guards by trigger, and TriggerTransition then looks each trigger up in that index.
 */
#include "ostrel/screens/view/TriggerTransitionProxy.h"

#include "ostrel/feature_config/IFeatureConfigModel.h"
#include "ostrel/orchestration/IOrchestrator.h"
#include "ostrel/screens/IPopupService.h"
#include "platform/runtime/Console.h"

namespace vorlix {

void TriggerTransitionProxy::Inject(Container& container) {
  _featureConfig = &container.Get<IFeatureConfigModel>();
  _popupService = &container.Get<IPopupService>();
  for (const TriggerTransitionFeatured* const featured : featuredProtectedTriggers) {
    // Indexing a new trigger inserts a null pointer, so the exchange returns a non-null one only
    // when an earlier guard has the same trigger.
    if (std::exchange(_featuredTriggers[featured->trigger], featured)) {
      throw std::invalid_argument("The trigger " + featured->trigger.toStdString() + " is guarded twice");
    }
  }
  // Set last, so that a first injection that throws above leaves it null and TriggerTransition
  // refuses to run.
  _orchestrator = &container.Get<IOrchestrator>();
}

void TriggerTransitionProxy::TriggerTransition(const QString& trigger) {
  // No exception may pass through the QML engine, which is the caller.
  RunIsolated([&] {
    if (!_orchestrator) throw std::logic_error("The trigger proxy has not been set up");
    // A trigger without a guard gives null here and is fired without asking the configuration.
    const TriggerTransitionFeatured* const featured = _featuredTriggers.value(trigger);
    if (featured && !_featureConfig->IsOn(featured->isActiveKey.toStdString())) {
      _popupService->ShowMessageDialog(featured->featureName.toStdString(), "Feature not available.");
    } else {
      _orchestrator->Fire(trigger.toStdString(), location.toStdString());
    }
  });
}

}  // namespace vorlix
