#include "ostrel/screens/view/DarkOverlayLayers.h"

namespace vorlix {

void DarkOverlayLayers::Show(const QQuickItem& holder) {
  if (!_overlay) throw std::logic_error("No dark overlay is configured");
  _layers.push_back({&holder, holder.z() - 1});
  Refresh();
}

void DarkOverlayLayers::Hide(const QQuickItem* holder) {
  std::erase_if(_layers, [holder](const Layer& layer) { return layer.holder == holder; });
  Refresh();
}

void DarkOverlayLayers::Refresh() {
  if (!_overlay) return;
  _overlay->setVisible(!_layers.empty());
  if (_layers.empty()) return;
  _overlay->setZ(_layers.back().order);
  // Dialogs lie one step apart, so the overlay shares its order with the one that it must cover.
  QQuickItem* const last = _overlay->parentItem()->childItems().constLast();
  if (last != _overlay) _overlay->stackAfter(last);
}

}  // namespace vorlix
