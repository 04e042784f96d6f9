// The game's window. QML knows it as `stage`.
#pragma once

#include <QElapsedTimer>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>
#include <algorithm>
#include <optional>
#include <vector>

#include "platform/runtime/Application.h"
#include "platform/runtime/Time.h"
#include "platform/scene/Properties.h"

namespace vorlix {

/// Keeps drawing to a share of the time where a frame is slow to draw: the next one may start only once the pause
/// after the last one is as long, against its drawing time, as the share asks.
class DrawingPace {
public:
  /// However long a frame took, the next waits no longer than this after it.
  static constexpr Seconds MaxPause{0.1};

  /// 1 never holds a frame back.
  void SetShare(double share) { _share = std::clamp(share, 0.1, 1.0); }
  /// A frame begins no sooner than this after the last one drawn began; none, the default, never holds one back.
  void SetLeastGap(Seconds gap) { _leastGap = gap; }

  /// How long a frame asked for at `now` has to wait.
  Seconds WaitBeforeDrawing(Seconds now) const;
  /// The window begins to draw a frame. A frame that it begins but never shows is not timed.
  void Began(Seconds now) { _started = now; }
  /// The frame is on the screen. One whose beginning was not seen, as on the window's first showing, is not timed.
  void Drawn(Seconds now);

private:
  double _share = 1;
  Seconds _leastGap{};
  std::optional<Seconds> _started;  // of the frame being drawn
  std::optional<Seconds> _lastStart;
  Seconds _lastEnd{};
  Seconds _lastDrawing{};
};

/// What the keys of a dialog ask for on a desktop: Enter, Tab, Shift+Tab and Space.
enum class DialogKey { Accept, Next, Previous, Press };

/// Everything is laid out in design units: the root is at least 1280 by 720 of them, and grows in one direction to fill
/// a window of other proportions.
class Stage : public QObject {
  Q_OBJECT
  /// Screen pixels per design unit, for drawing pictures sharp.
  SHOWN(double, pixelRatio, 1)
  /// True while nobody uses the window: another window has the focus, or no input has come for `RestAfter`. Endless
  /// loops that only decorate rest then, so that a game left alone draws nothing.
  SHOWN(bool, resting, false)

public:
  static constexpr QSize DesignSize{1280, 720};
  static constexpr Seconds RestAfter{5};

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
  /// Raised while input is on; a text field that has the keyboard keeps Enter and Space. A key that a subscriber acts
  /// on is taken (`TakeKey`) and goes no further.
  Event<DialogKey> DialogKeyPressed;
  void TakeKey() { _keyTaken = true; }

  /// The window's picture as a PNG file.
  std::string CaptureScreenshot();

  /// Where drawing a frame is slow (a software rasteriser), leaves the game at least `1 - share` of the main thread:
  /// the next frame is drawn no sooner than the last one's drawing time allows. 1, the default, never holds one back.
  void LimitDrawingShare(double share);
  /// Where nothing waits for the display's beat, keeps the window from drawing more frames a second than it shows.
  void LimitFrameRate(double framesPerSecond);

  /// What is drawn before a cover, outside it, lies beneath it, and its loops hold (see `Motion`).
  void AddCover(const QQuickItem& cover);
  void RemoveCover(const QQuickItem& cover);
  bool IsCovered(const QQuickItem& item) const;
  /// Once in a frame in which a cover came, went or moved.
  Q_SIGNAL void coversMoved();

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  void FitRoot();
  bool FilterKey(const QKeyEvent& key);
  /// True when the frame that the window asks for now has to wait; it is asked for again when it may be drawn.
  bool HoldBackDrawing();
  Seconds Now() const { return Seconds(_clock.nsecsElapsed() * 1e-9); }

  Application& _application;
  QQuickWindow _window;
  QQuickItem _root;
  bool _inputEnabled = true;
  bool _keyTaken = false;
  DrawingPace _pace;
  QElapsedTimer _clock;
  QTimer _heldBack;
  Seconds _lastInput;  // on the frame loop's clock
  struct Cover {
    QPointer<const QQuickItem> item;
    QMetaObject::Connection gone;
  };
  std::vector<Cover> _covers;
  bool _coversMoved = false;
  Subscription _frames;
};

}  // namespace vorlix
