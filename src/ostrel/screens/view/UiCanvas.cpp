/*
 * Follows the size of the current camera through its width and height signals, after dropping the
 * connections to the camera before it.
 */
#include "ostrel/screens/view/UiCanvas.h"

namespace vorlix {

UiCanvas::UiCanvas() {
  setAcceptedMouseButtons(Qt::AllButtons);
  setAcceptHoverEvents(true);
}

void UiCanvas::SetWorldCamera(QQuickItem& camera) {
  if (_camera) _camera->disconnect(this);
  _camera = &camera;
  connect(&camera, &QQuickItem::widthChanged, this, &UiCanvas::CoverCamera);
  connect(&camera, &QQuickItem::heightChanged, this, &UiCanvas::CoverCamera);
  CoverCamera();
}

}  // namespace vorlix
