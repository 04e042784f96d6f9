// The three kinds of slot in which a screen shows widgets.
#pragma once

#include <map>

#include "ostrel/widgets/IWidgetService.h"
#include "platform/scene/Component.h"

namespace vorlix {

class IAssetLoadingService;

class AbstractWidgetContainerBase : public Component, public IWidgetContainer {
  Q_OBJECT
  /// A child that receives the widgets, such as a Row.
  WIRED(QQuickItem*, container)
  WIRED(QString, containerID)

public:
  std::string WidgetContainerID() const override { return containerID.toStdString(); }
  bool ContainsWidgets() const override { return _widgetCount > 0; }
  QQuickItem* ContainerTransform() const override { return container; }
  void RepaintWidgets() override;
  bool CanHide() const override { return false; }
  void Hide() override {}
  void Show() override {}

protected:
  /// By child index.
  using Placements = std::map<int, WidgetConfiguration>;

  void Inject(Container& services) override;
  void OnDestroy() override { _widgetService->UnRegisterContainer(*this); }

  /// Chooses among the widgets that are available, which come in the service's order.
  virtual Placements ObtainWidgets(const std::vector<WidgetConfiguration>& available) const = 0;
  virtual void AddWidgets(const Placements& widgets);

  /// Each widget `stride` indexes after the one before it.
  static Placements InOrder(const std::vector<WidgetConfiguration>& widgets, int stride);

private:
  void Repaint();
  void OnWidgetInstantiated();

  IWidgetService* _widgetService = nullptr;
  IAssetLoadingService* _assetsService = nullptr;
  std::size_t _widgetCount = 0;
  std::size_t _instantiatedWidgets = 0;
  /// The requests since the running repaint began, its own included.
  int _repaintQueries = 0;
  Lifetime _repaint;
};

class DynamicWidgetsContainer : public AbstractWidgetContainerBase {
  Q_OBJECT

protected:
  Placements ObtainWidgets(const std::vector<WidgetConfiguration>& available) const override {
    return InOrder(available, 1);
  }
};

class DynamicWidgetsSeparatorContainer : public AbstractWidgetContainerBase {
  Q_OBJECT
  WIRED(QQmlComponent*, separator)

protected:
  Placements ObtainWidgets(const std::vector<WidgetConfiguration>& available) const override {
    return InOrder(available, 2);
  }
  void AddWidgets(const Placements& widgets) override;
};

/// The first widget for a slot gets it. One whose position is no slot's number is left out.
class FixedWidgetsContainer : public AbstractWidgetContainerBase {
  Q_OBJECT
  TUNED(int, maxWidgets, 3)

protected:
  Placements ObtainWidgets(const std::vector<WidgetConfiguration>& available) const override;
};

}  // namespace vorlix
