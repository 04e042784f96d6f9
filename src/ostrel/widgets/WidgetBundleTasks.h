// Sequences that load or unload, side by side, the bundles of the widgets that are registered when they are built.
#pragma once

#include "ostrel/orchestration/TaskSequence.h"
#include "ostrel/widgets/IWidgetService.h"
#include "platform/runtime/Container.h"

namespace vorlix {

class LoadWidgetsBundlesTask final : public TaskSequence {
public:
  LoadWidgetsBundlesTask(Container& container, IWidgetService& widgetService);
};

class UnloadWidgetsBundlesTask : public TaskSequence {
protected:
  /// `filterWidget` says whose bundles are unloaded.
  UnloadWidgetsBundlesTask(Container& container, IWidgetService& widgetService,
                           bool (*filterWidget)(const IWidgetModel&));
};

class UnloadAutocloseWidgetsBundlesTask final : public UnloadWidgetsBundlesTask {
public:
  UnloadAutocloseWidgetsBundlesTask(Container& container, IWidgetService& widgetService)
      : UnloadWidgetsBundlesTask(container, widgetService,
                                 [](const IWidgetModel& widget) { return widget.AutoCloseBundleOnInstantiate(); }) {}
};

class UnloadNonAutocloseWidgetsBundlesTask final : public UnloadWidgetsBundlesTask {
public:
  UnloadNonAutocloseWidgetsBundlesTask(Container& container, IWidgetService& widgetService)
      : UnloadWidgetsBundlesTask(container, widgetService,
                                 [](const IWidgetModel& widget) { return !widget.AutoCloseBundleOnInstantiate(); }) {}
};

}  // namespace vorlix
