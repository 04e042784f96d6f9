#include "platform/scene/Stage.h"

#include <QBuffer>

#include "platform/runtime/Console.h"

namespace vorlix {
namespace {

/// What a person does at the window, pointing included.
bool IsInput(QEvent::Type type) {
  switch (type) {
    case QEvent::MouseMove:
    case QEvent::MouseButtonPress:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate: return true;
    default: return false;
  }
}

/// From the window's root down to the item.
std::vector<const QQuickItem*> Ancestry(const QQuickItem& item) {
  std::vector<const QQuickItem*> line;
  for (const QQuickItem* step = &item; step; step = step->parentItem()) line.push_back(step);
  std::ranges::reverse(line);
  return line;
}

/// True when `item` is drawn before `cover` and is neither inside it nor holds it.
bool LiesBeneath(const QQuickItem& item, const QQuickItem& cover) {
  const std::vector<const QQuickItem*> mine = Ancestry(item);
  const std::vector<const QQuickItem*> theirs = Ancestry(cover);
  const auto [apart, _] = std::ranges::mismatch(mine, theirs);
  const auto shared = apart - mine.begin();
  if (shared == 0 || apart == mine.end() || shared == std::ssize(theirs)) return false;
  // The siblings under the last ancestor that both share are drawn in the order of their z, then of their places.
  const QQuickItem* const own = *apart;
  const QQuickItem* const other = theirs[shared];
  if (own->z() != other->z()) return own->z() < other->z();
  const QList<QQuickItem*> siblings = mine[shared - 1]->childItems();
  return std::ranges::find(siblings, own) < std::ranges::find(siblings, other);
}

}  // namespace

Stage::Stage(Application& application)
    : _application(application),
      _lastInput(application.Loop().Clock().RealTime()),
      _frames(application.Loop().On(Phase::Input, [this] {
        resting = !_window.isActive() || _application.Loop().Clock().RealTime() - _lastInput >= RestAfter;
        if (std::exchange(_coversMoved, false)) Q_EMIT coversMoved();
      })) {
  _root.setParentItem(_window.contentItem());
  _root.setTransformOrigin(QQuickItem::TopLeft);
  _window.setTitle(ToQt(Application::ProductName));
  _window.setColor(Qt::black);
  _window.setMinimumSize(DesignSize / 2);
  _window.resize(DesignSize);
  _window.installEventFilter(this);
  connect(&_window, &QWindow::windowStateChanged, this, [this](Qt::WindowState state) {
    _application.ReportPaused(state == Qt::WindowMinimized);
    // What changed while nothing was drawn.
    if (state != Qt::WindowMinimized) _window.update();
  });
  FitRoot();
  _clock.start();
  _heldBack.setSingleShot(true);
  _heldBack.setTimerType(Qt::PreciseTimer);
  // Straight to the window: a request for an update waits another few milliseconds on some platforms.
  connect(&_heldBack, &QTimer::timeout, &_window, [this] {
    QEvent request(QEvent::UpdateRequest);
    QCoreApplication::sendEvent(&_window, &request);
  });
  // Only what is drawn is timed: a frame that the window asks for may find nothing to draw.
  connect(&_window, &QQuickWindow::beforeFrameBegin, this, [this] { _pace.Began(Now()); });
  connect(&_window, &QQuickWindow::frameSwapped, this, [this] { _pace.Drawn(Now()); });
}

Seconds DrawingPace::WaitBeforeDrawing(Seconds now) const {
  const Seconds pause = std::min(_lastDrawing * (1 / _share - 1), MaxPause);
  const Seconds gap = _lastStart ? *_lastStart + _leastGap - now : Seconds{};
  return std::max({_lastEnd + pause - now, gap, Seconds{}});
}

void DrawingPace::Drawn(Seconds now) {
  if (const auto started = std::exchange(_started, std::nullopt)) {
    _lastDrawing = now - *started;
    _lastStart = started;
  }
  _lastEnd = now;
}

void Stage::LimitDrawingShare(double share) {
  _pace.SetShare(share);
}

void Stage::LimitFrameRate(double framesPerSecond) {
  _pace.SetLeastGap(Seconds(1 / framesPerSecond));
}

bool Stage::HoldBackDrawing() {
  const Seconds wait = _pace.WaitBeforeDrawing(Now());
  if (wait <= Seconds{}) return false;
  if (!_heldBack.isActive()) _heldBack.start(static_cast<int>(std::ceil(wait / 1ms)));
  return true;
}

void Stage::AddCover(const QQuickItem& cover) {
  _coversMoved = true;
  if (std::ranges::any_of(_covers, [&](const Cover& known) { return known.item == &cover; })) return;
  _covers.push_back({&cover, connect(&cover, &QObject::destroyed, this, [this, &cover] { RemoveCover(cover); })});
}

void Stage::RemoveCover(const QQuickItem& cover) {
  // A cover that is being destroyed has already let go of its pointer.
  const auto gone =
      std::ranges::remove_if(_covers, [&](const Cover& known) { return !known.item || known.item == &cover; });
  for (const Cover& known : gone) disconnect(known.gone);
  if (!gone.empty()) _coversMoved = true;
  _covers.erase(gone.begin(), gone.end());
}

bool Stage::IsCovered(const QQuickItem& item) const {
  return std::ranges::any_of(_covers, [&](const Cover& cover) { return cover.item && LiesBeneath(item, *cover.item); });
}

void Stage::SetInputEnabled(bool enabled) {
  _inputEnabled = enabled;
  QQuickItem* const pressed = _window.mouseGrabberItem();
  if (!enabled && pressed) pressed->ungrabMouse();
}

std::string Stage::CaptureScreenshot() {
  QBuffer png;
  _window.grabWindow().save(&png, "PNG");
  return png.data().toStdString();
}

bool Stage::eventFilter(QObject*, QEvent* event) {
  if (IsInput(event->type())) _lastInput = _application.Loop().Clock().RealTime();
  switch (event->type()) {
    case QEvent::Resize: FitRoot(); return false;
    // Nobody sees a minimised window, whatever its platform says, so the frames that animations ask for are not drawn.
    case QEvent::UpdateRequest: return _window.windowState() == Qt::WindowMinimized || HoldBackDrawing();
    case QEvent::KeyPress: return FilterKey(*static_cast<QKeyEvent*>(event));
    case QEvent::MouseButtonPress:
      RunIsolated([&] { Touched.Raise(_root.mapFromScene(static_cast<QMouseEvent*>(event)->position())); });
      return !_inputEnabled;
    case QEvent::MouseButtonDblClick:
    case QEvent::TouchBegin:
    case QEvent::Wheel: return !_inputEnabled;
    default: return false;
  }
}

void Stage::FitRoot() {
  const QSizeF size = _window.size();
  const double scale = std::min(size.width() / DesignSize.width(), size.height() / DesignSize.height());
  if (scale <= 0) return;
  _root.setScale(scale);
  _root.setSize(size / scale);
  pixelRatio = scale * _window.effectiveDevicePixelRatio();
}

namespace {

/// Enter and Space are the field's while one is being typed in; Tab still leaves it.
std::optional<DialogKey> DialogKeyOf(const QKeyEvent& key, bool typing) {
  const bool once = !key.isAutoRepeat() && !typing;
  switch (key.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return once ? std::optional(DialogKey::Accept) : std::nullopt;
    case Qt::Key_Space: return once ? std::optional(DialogKey::Press) : std::nullopt;
    case Qt::Key_Tab: return key.modifiers() & Qt::ShiftModifier ? DialogKey::Previous : DialogKey::Next;
    case Qt::Key_Backtab: return DialogKey::Previous;
    default: return std::nullopt;
  }
}

}  // namespace

bool Stage::FilterKey(const QKeyEvent& key) {
  const QQuickItem* const focus = _window.activeFocusItem();
  const bool typing = focus && (focus->inherits("QQuickTextInput") || focus->inherits("QQuickTextEdit"));
  if (const std::optional<DialogKey> dialogKey = _inputEnabled ? DialogKeyOf(key, typing) : std::nullopt) {
    _keyTaken = false;
    RunIsolated([&] { DialogKeyPressed.Raise(*dialogKey); });
    if (std::exchange(_keyTaken, false)) return true;
  }
  const bool isBack = key.key() == Qt::Key_Escape || key.key() == Qt::Key_Back;
  const bool isFunction = key.key() >= Qt::Key_F1 && key.key() <= Qt::Key_F12;
  if (isBack && !key.isAutoRepeat()) _application.ReportBackKey();
  if (isFunction && !key.isAutoRepeat()) RunIsolated([&] { FunctionKeyPressed.Raise(key.key() - Qt::Key_F1 + 1); });
  return isBack || isFunction || !_inputEnabled;
}

}  // namespace vorlix
