// Shares the one dark overlay between the spinner and the popups.
#pragma once

#include "platform/scene/Component.h"

namespace vorlix {

/// The overlay lies just below the holder that came last, and goes when none is left.
class DarkOverlayLayers {
public:
  explicit DarkOverlayLayers(QQuickItem* overlay) : _overlay(overlay) { Refresh(); }

  void Show(const QQuickItem& holder);
  /// Removes that holder's own layer, if it has one: holders do not leave in the order in which they came.
  void Hide(const QQuickItem* holder);

private:
  struct Layer {
    const QQuickItem* holder;
    double order;
  };

  void Refresh();

  ObjectRef _overlay;
  std::vector<Layer> _layers;
};

}  // namespace vorlix
