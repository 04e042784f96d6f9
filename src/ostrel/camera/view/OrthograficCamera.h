// Frames a flat world so that it looks right on long screens and on square ones:
//
//   OrthograficCamera {
//       anchors.fill: parent
//       world: table
//       Item { id: table; OrthograficCameraFrame { id: frame; phoneFrame: Qt.rect(0, 0, 20, 10); ... } }
//       OrthograficCameraController { frameReference: frame }
//   }
#pragma once

#include "platform/scene/Component.h"

namespace vorlix {

/// Moves and scales its child `world` so that a point of it lies in the middle of the camera.
class OrthograficCamera : public Component {
  Q_OBJECT
  WIRED(QQuickItem*, world)

public:
  /// The size is half of the height that is seen, in the world's units.
  void LookAt(QPointF position, double orthographicSize);

  QPointF Position() const { return _position; }
  double OrthographicSize() const { return _orthographicSize; }

  /// A window, unlike a phone, can change its shape.
  Event<> Resized;

protected:
  void geometryChange(const QRectF& now, const QRectF& before) override;

private:
  QPointF _position;
  double _orthographicSize = 0;
};

/// A child of the world. The x and y of its rectangles are the points to look at, relative to its own position.
class OrthograficCameraFrame : public Component {
  Q_OBJECT
  /// A screen whose width over its height is at most this counts as a tablet's.
  TUNED(double, aspectRatioThreshold, 1.4)
  TUNED(QRectF, phoneFrame, {})
  TUNED(QRectF, tabletFrame, {})

public:
  /// In the world's terms.
  QRectF PhoneFrame() const { return phoneFrame.translated(position()); }
  QRectF TabletFrame() const { return tabletFrame.translated(position()); }
  void SetPhoneFrame(const QRectF& worldRect) { phoneFrame = worldRect.translated(-position()); }
  void SetTabletFrame(const QRectF& worldRect) { tabletFrame = worldRect.translated(-position()); }
};

/// A child of the camera that it points; without that, or without a frame, it does nothing.
class OrthograficCameraController : public Component {
  Q_OBJECT
  TUNED(vorlix::OrthograficCameraFrame*, frameReference, nullptr)

public:
  void AdjustCamera();

protected:
  void Start() override;

private:
  OrthograficCamera* Camera() const { return qobject_cast<OrthograficCamera*>(parentItem()); }
};

}  // namespace vorlix
