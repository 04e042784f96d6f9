// The game's window. QML knows it as `stage`.
#pragma once

#include <QQuickItem>
#include <QQuickWindow>

#include "platform/runtime/Application.h"
#include "platform/scene/Properties.h"

namespace vorlix {

/// Everything is laid out in design units: the root is at least 1280 by 720 of them, and grows in one direction to fill
/// a window of other proportions.
class Stage : public QObject {
  Q_OBJECT
  /// Screen pixels per design unit, for drawing pictures sharp.
  SHOWN(double, pixelRatio, 1)

public:
  static constexpr QSize DesignSize{1280, 720};

  explicit Stage(Application& application);

  QQuickWindow& Window() { return _window; }
  QQuickItem& Root() { return _root; }

  /// The one switch for all pointer and keyboard input. The back key does not pass through it.
  void SetInputEnabled(bool enabled);
  bool IsInputEnabled() const { return _inputEnabled; }

  /// Raised for every press anywhere in the window, in design units, whatever item takes it.
  Event<QPointF> Touched;
  /// Raised for F1 to F12, with the key's number.
  Event<int> FunctionKeyPressed;

  /// The window's picture as a PNG file.
  std::string CaptureScreenshot();

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  void FitRoot();
  bool FilterKey(const QKeyEvent& key);

  Application& _application;
  QQuickWindow _window;
  QQuickItem _root;
  bool _inputEnabled = true;
};

}  // namespace vorlix
