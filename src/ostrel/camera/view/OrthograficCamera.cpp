/*
 * Scales and places the world so that a chosen point lies in the camera's middle. The controller
 * picks a frame by the camera's shape, at the start and after each change of size, and passes
 * LookAt its point and half the height to show.
 */
#include "ostrel/camera/view/OrthograficCamera.h"

namespace vorlix {

void OrthograficCamera::LookAt(QPointF position, double orthographicSize) {
  _position = position;
  _orthographicSize = orthographicSize;
  const double zoom = height() / (2 * orthographicSize);
  world->setTransformOrigin(TopLeft);
  world->setScale(zoom);
  // With the origin at the top left, a world point lands at its position times the zoom, plus this
  // offset.
  world->setPosition(boundingRect().center() - position * zoom);
}

void OrthograficCamera::geometryChange(const QRectF& now, const QRectF& before) {
  Component::geometryChange(now, before);
  if (now.size() != before.size()) Resized.Raise();
}

void OrthograficCameraController::Start() {
  if (Camera()) _subscriptions += Camera()->Resized.Subscribe([this] { AdjustCamera(); });
  AdjustCamera();
}

void OrthograficCameraController::AdjustCamera() {
  OrthograficCamera* const camera = Camera();
  if (!frameReference || !camera || camera->size().isEmpty()) return;
  const double aspect = camera->width() / camera->height();
  const bool isTablet = aspect <= frameReference->aspectRatioThreshold;
  const QRectF frame = isTablet ? frameReference->TabletFrame() : frameReference->PhoneFrame();
  // The larger height keeps the whole frame in view: 20 by 10 at 16:9 needs 20 / (16 / 9) = 11.25,
  // so the size is 5.625.
  if (!frame.isEmpty()) camera->LookAt(frame.topLeft(), std::max(frame.height(), frame.width() / aspect) / 2);
}

}  // namespace vorlix
