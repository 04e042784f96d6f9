// The root of something that is drawn over the whole screen.
#pragma once

#include "platform/scene/Component.h"

namespace vorlix {

/// It takes the size of the camera that it is given, and keeps the pointer from whatever lies beneath it.
class UiCanvas : public Component {
  Q_OBJECT

public:
  UiCanvas();

  QQuickItem* WorldCamera() const { return _camera; }
  void SetWorldCamera(QQuickItem& camera);

protected:
  void mousePressEvent(QMouseEvent*) override {}
  void wheelEvent(QWheelEvent*) override {}
  void hoverEnterEvent(QHoverEvent*) override {}
  void hoverMoveEvent(QHoverEvent*) override {}

private:
  void CoverCamera() { setSize(_camera->size()); }

  ObjectRef _camera;
};

}  // namespace vorlix
