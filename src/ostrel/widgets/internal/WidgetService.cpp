/*
 * Collects and sorts the widgets' own answers for a container, and passes a repaint request on to
 * the containers a widget names.
 */
#include "ostrel/widgets/internal/WidgetService.h"

#include "platform/runtime/TypeName.h"

namespace vorlix {

std::vector<WidgetConfiguration> WidgetService::GetRegisteredWidgets(const std::string& containerID) const {
  std::vector<WidgetConfiguration> available;
  for (IWidget* const widget : _widgets) {
    if (auto configuration = widget->GetConfiguration(containerID)) available.push_back(std::move(*configuration));
  }
  // The weights are swapped between the sides to sort them downwards: at position 1, weight 10
  // precedes 5. Full ties keep registration order.
  std::ranges::stable_sort(available, [](const WidgetConfiguration& left, const WidgetConfiguration& right) {
    return std::pair(left.Position, right.Weight) < std::pair(right.Position, left.Weight);
  });
  return available;
}

void WidgetService::RepaintContainersFor(std::type_index widgetType) {
  const auto widget = std::ranges::find_if(_widgets, [&](const IWidget* each) { return widgetType == typeid(*each); });
  if (widget == _widgets.end()) throw std::invalid_argument("No widget is registered as " + TypeName(widgetType));

  const std::vector<std::string> ids = (*widget)->AssociatedContainers();
  // Walks a copy, so containers may register or unregister during a repaint.
  for (IWidgetContainer* const container : std::vector(_containers)) {
    if (std::ranges::count(ids, container->WidgetContainerID()) > 0) container->RepaintWidgets();
  }
}

}  // namespace vorlix
