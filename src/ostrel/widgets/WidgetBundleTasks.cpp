/*
 * Turns the service's list of widgets into bundle tasks while the sequence is being constructed.
 * Loading takes the whole list, unloading only the widgets that pass the filter.
 */
#include "ostrel/widgets/WidgetBundleTasks.h"

#include "ostrel/assets/IAssetLoadingService.h"
#include "ostrel/bundle_tasks/LoadBundleTasks.h"
#include "ostrel/bundle_tasks/UnloadBundleTasks.h"

namespace vorlix {
namespace {

// The task gets the widget's switch key along with its bundle name.
template <class Task>
TaskPtr TaskFor(const IWidgetModel& widget, Container& container) {
  return container.Create<Task>(widget.AssetBundleName(), FeatureConfig{widget.FeatureActiveKey()});
}

}  // namespace

LoadWidgetsBundlesTask::LoadWidgetsBundlesTask(Container& container, IWidgetService& widgetService)
    : TaskSequence(container.Get<IClock>()) {
  for (const IWidget* const widget : widgetService.RegisteredWidgets()) {
    AddTask(TaskFor<LoadFeatureBundleTask>(*widget, container));
  }
}

// The filter is a plain function pointer, so a lambda passed here must capture nothing.
UnloadWidgetsBundlesTask::UnloadWidgetsBundlesTask(Container& container, IWidgetService& widgetService,
                                                   bool (*filterWidget)(const IWidgetModel&))
    : TaskSequence(container.Get<IClock>()) {
  for (const IWidget* const widget : widgetService.RegisteredWidgets()) {
    if (filterWidget(*widget)) AddTask(TaskFor<UnloadFeatureBundleTask>(*widget, container));
  }
}

}  // namespace vorlix
