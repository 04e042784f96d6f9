// Widgets: feature panels that the remote configuration places in the named containers of screens.
#pragma once

#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include "platform/runtime/Callback.h"

class QQuickItem;

namespace vorlix {

class IWidget;

/// Where a widget shows in one container.
struct WidgetConfiguration {
  std::string ContainerID;
  /// Among equal positions, the higher weight comes first.
  int Weight = 0;
  /// In a fixed container, the slot's number from 1.
  int Position = 0;
  /// The asset id of the template.
  std::string WidgetObject;
  IWidget* Widget = nullptr;
  bool Enabled = false;
};

class IWidgetContainer {
public:
  virtual ~IWidgetContainer() = default;

  virtual std::string WidgetContainerID() const = 0;
  /// Whether the latest repaint placed any.
  virtual bool ContainsWidgets() const = 0;
  virtual QQuickItem* ContainerTransform() const = 0;
  /// However many requests come during a repaint, one more repaint follows it.
  virtual void RepaintWidgets() = 0;
  virtual bool CanHide() const = 0;
  virtual void Hide() = 0;
  virtual void Show() = 0;
};

/// The root of a widget's template may be one.
class IWidgetView {
public:
  virtual ~IWidgetView() = default;

  virtual IWidgetContainer* Container() const = 0;
  virtual void SetContainer(IWidgetContainer& container) = 0;
};

class IWidgetModel {
public:
  virtual ~IWidgetModel() = default;

  /// The feature-config keys of its placement and of its switch.
  virtual std::string WidgetConfigurationFeature() const = 0;
  virtual std::string FeatureActiveKey() const = 0;
  virtual std::string AssetBundleName() const = 0;
  virtual bool AutoCloseBundleOnInstantiate() const = 0;
};

/// Each question reads the placement afresh; a malformed one is an error.
class IWidget : public IWidgetModel {
public:
  virtual bool IsAvailableForContainer(const std::string& containerID) = 0;
  /// Those of all its entries, enabled or not.
  virtual std::vector<std::string> AssociatedContainers() = 0;
  /// Nothing unless it is available for the container.
  virtual std::optional<WidgetConfiguration> GetConfiguration(const std::string& containerID) = 0;
  virtual bool IsActive() const = 0;
  virtual void AddToContainer(IWidgetContainer& container, int index, Action onFinishCallback) = 0;
};

class IWidgetService {
public:
  virtual ~IWidgetService() = default;

  virtual void RegisterWidget(IWidget& widget) = 0;
  virtual void RegisterContainer(IWidgetContainer& container) = 0;
  virtual void UnRegisterContainer(IWidgetContainer& container) = 0;
  virtual void RemoveWidget(IWidget& widget) = 0;

  virtual const std::vector<IWidget*>& RegisteredWidgets() const = 0;
  /// What the container should show, by position and then by weight.
  virtual std::vector<WidgetConfiguration> GetRegisteredWidgets(const std::string& containerID) const = 0;
  /// It is an error when no widget of exactly that type is registered.
  virtual void RepaintContainersFor(std::type_index widgetType) = 0;
};

}  // namespace vorlix
