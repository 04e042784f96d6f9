// The debug panel: pages of entries that testers open with F12 over whatever scene is loaded.
#pragma once

#include <memory>

#include "platform/scene/Component.h"
#include "platform/vendors/debug_panel/DebugPage.h"

namespace vorlix {

class DebugPanelView;
class SceneManager;
class Stage;

class DebugPanel {
public:
  /// `panelTemplate` is a QML file whose root is a DebugPanelView. A panel that is not enabled never opens.
  DebugPanel(std::string panelTemplate, bool enabled, Stage& stage, SceneManager& scenes);
  ~DebugPanel();
  DebugPanel(const DebugPanel&) = delete;
  DebugPanel& operator=(const DebugPanel&) = delete;

  bool IsEnabled() const { return _enabled; }
  void AddPage(std::shared_ptr<DebugPage> page);
  const std::vector<std::shared_ptr<DebugPage>>& Pages() const { return _pages; }
  /// The page of that title, or null.
  DebugPage* FindPage(std::string_view title) const;

  /// Over the current scene; nothing while there is none.
  void Show();
  void Hide();
  bool IsShown() const { return !_view.isNull(); }

private:
  std::string _template;
  bool _enabled;
  SceneManager& _scenes;
  std::vector<std::shared_ptr<DebugPage>> _pages;
  Ref<DebugPanelView> _view;
  Subscription _keys;
};

}  // namespace vorlix
