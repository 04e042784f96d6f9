// The registry of widgets and of their containers.
#pragma once

#include "ostrel/widgets/IWidgetService.h"

namespace vorlix {

// Holds bare pointers and owns nothing, so a widget or container must be taken out before it is
// destroyed.
class WidgetService final : public IWidgetService {
public:
  // Duplicates are not filtered: a widget registered twice is listed twice, and one RemoveWidget
  // drops both.
  void RegisterWidget(IWidget& widget) override { _widgets.push_back(&widget); }
  void RegisterContainer(IWidgetContainer& container) override { _containers.push_back(&container); }
  void UnRegisterContainer(IWidgetContainer& container) override { std::erase(_containers, &container); }
  void RemoveWidget(IWidget& widget) override { std::erase(_widgets, &widget); }

  const std::vector<IWidget*>& RegisteredWidgets() const override { return _widgets; }
  std::vector<WidgetConfiguration> GetRegisteredWidgets(const std::string& containerID) const override;
  void RepaintContainersFor(std::type_index widgetType) override;

private:
  // In registration order, which settles ties in GetRegisteredWidgets.
  std::vector<IWidget*> _widgets;
  std::vector<IWidgetContainer*> _containers;
};

}  // namespace vorlix
