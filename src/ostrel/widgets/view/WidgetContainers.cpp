/*
 * Clears a container, asks the service what belongs there, assigns child indexes and has the
 * widgets instantiated. While _repaintQueries is above zero a repaint is running and further
 * requests only raise it. When the last widget has reported back, a count above one starts one
 * more repaint.
 */
#include "ostrel/widgets/view/WidgetContainers.h"

#include "ostrel/assets/IAssetLoadingService.h"
#include "ostrel/widgets/view/WidgetPlacement.h"
#include "platform/scene/Scene.h"

namespace vorlix {

void AbstractWidgetContainerBase::Inject(Container& services) {
  _assetsService = &services.Get<IAssetLoadingService>();
  _widgetService = &services.Get<IWidgetService>();
  _widgetService->RegisterContainer(*this);
}

void AbstractWidgetContainerBase::RepaintWidgets() {
  if (++_repaintQueries > 1) return;
  try {
    Repaint();
  } catch (...) {
    // The configuration may be sound again by the next request.
    _repaint.Reset();
    // Left above zero, the count would make every later request return at once.
    _repaintQueries = 0;
    throw;
  }
}

void AbstractWidgetContainerBase::Repaint() {
  const QList<QQuickItem*> children = container->childItems();
  for (auto child = children.rbegin(); child != children.rend(); ++child) {
    (*child)->setParentItem(nullptr);  // it lives to the end of the frame, but no longer counts among the children
    _assetsService->DestroyInstance(*child);
  }

  const Placements widgets = ObtainWidgets(_widgetService->GetRegisteredWidgets(WidgetContainerID()));
  _instantiatedWidgets = 0;
  _widgetCount = widgets.size();
  // With no widgets nothing reports back, so the repaint ends here.
  if (widgets.empty()) _repaintQueries = 0;
  AddWidgets(widgets);
}

void AbstractWidgetContainerBase::AddWidgets(const Placements& widgets) {
  for (const auto& [index, entry] : widgets) {
    entry.Widget->AddToContainer(*this, index, _repaint.Guard([this] { OnWidgetInstantiated(); }));
  }
}

void AbstractWidgetContainerBase::OnWidgetInstantiated() {
  if (++_instantiatedWidgets < _widgetCount) return;
  // The count is cleared before the call, or RepaintWidgets would take the old repaint as still
  // running.
  if (std::exchange(_repaintQueries, 0) > 1) RepaintWidgets();
}

AbstractWidgetContainerBase::Placements AbstractWidgetContainerBase::InOrder(
    const std::vector<WidgetConfiguration>& widgets, int stride) {
  Placements placements;
  // A stride of 2 gives 0, 2, 4.
  for (const WidgetConfiguration& widget : widgets) placements.emplace(stride * std::ssize(placements), widget);
  return placements;
}

void DynamicWidgetsSeparatorContainer::AddWidgets(const Placements& widgets) {
  for (const auto& [index, entry] : widgets) {
    // The widget at index 2 gets its separator at 1; the first has none.
    if (index > 0) PlaceInContainer(*GetScene().Instantiate(*separator, container), *this, index - 1);
  }
  AbstractWidgetContainerBase::AddWidgets(widgets);
}

FixedWidgetsContainer::Placements FixedWidgetsContainer::ObtainWidgets(
    const std::vector<WidgetConfiguration>& available) const {
  Placements filled;
  for (const WidgetConfiguration& widget : available) {
    // With maxWidgets at 3, positions 1 to 3 become indexes 0 to 2, and emplace keeps the first
    // widget for each.
    if (widget.Position >= 1 && widget.Position <= maxWidgets) filled.emplace(widget.Position - 1, widget);
  }
  return filled;
}

}  // namespace vorlix
