/*
 * Keeps the pages and toggles one view of them over the current scene when the panel key is
 * pressed. Each Show instantiates a new view from the template and each Hide destroys it, so
 * lasting state belongs in the pages, which stay with the panel.
 */
#include "platform/vendors/debug_panel/DebugPanel.h"

#include "platform/runtime/Console.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Stage.h"
#include "platform/vendors/debug_panel/view/DebugPanelView.h"

namespace vorlix {

constexpr int PanelKey = 12;

DebugPanel::DebugPanel(std::string panelTemplate, bool enabled, Stage& stage, SceneManager& scenes)
    : _template(std::move(panelTemplate)), _enabled(enabled), _scenes(scenes) {
  _keys = stage.FunctionKeyPressed.Subscribe([this](int key) {
    if (key != PanelKey) return;
    IsShown() ? Hide() : Show();
  });
}

DebugPanel::~DebugPanel() = default;

void DebugPanel::AddPage(std::shared_ptr<DebugPage> page) {
  _pages.push_back(std::move(page));
}

DebugPage* DebugPanel::FindPage(std::string_view title) const {
  // Where titles repeat, the page added first is found.
  for (const auto& page : _pages) {
    if (page->Title() == title) return page.get();
  }
  return nullptr;
}

void DebugPanel::Show() {
  Scene* const scene = _scenes.Current();
  if (!_enabled || IsShown() || !scene) return;
  DebugPanelView& view = scene->Instantiate<DebugPanelView>(_template);
  view.Attach(*this);
  _view = &view;
}

void DebugPanel::Hide() {
  if (_view) _view->Destroy();
  // Cleared here so that IsShown turns false at once.
  _view = nullptr;
}

}  // namespace vorlix
