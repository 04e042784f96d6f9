/*
 * Turns pointer strokes into holes in a painted coat and into progress over key spots. A press or
 * move goes through Rub, which clears the coat, then raises Scratched with the stroke's rectangle
 * and Cleared with the share of coat gone. KstScratchCard listens to both: Erase removes the spots
 * inside the rectangle, and either path can reach Clear, which announces the finished card once.
 * Coat and progress are separate state, so a new card takes both ResetMask and
 * ResetScratchProgress.
 */
#include "modules/scratchers/view/ScratchCardViews.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace vorlix {

ScratchMask::ScratchMask() {
  setAcceptedMouseButtons(Qt::LeftButton);
  // The item must not count as opaque, since what lies beneath has to show through the holes.
  setOpaquePainting(false);
}

void ScratchMask::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
  QQuickPaintedItem::geometryChange(newGeometry, oldGeometry);
  // A plain move keeps the strokes already made. A new size paints a full coat over them, while
  // the key spots stay as they were.
  if (newGeometry.size() != oldGeometry.size()) Coat();
}

void ScratchMask::ResetMask() {
  Coat();
}

// A brushed-metal coat with diagonal glints, drawn once per size.
void ScratchMask::Coat() {
  const QSize size = boundingRect().size().toSize();
  if (size.isEmpty()) return;
  _coat = QImage(size, QImage::Format_ARGB32_Premultiplied);
  // A new QImage starts with undefined pixels, so they are cleared before anything is drawn.
  _coat.fill(Qt::transparent);
  QPainter painter(&_coat);
  painter.setRenderHint(QPainter::Antialiasing);
  QLinearGradient metal(0, 0, size.width(), size.height());
  metal.setColorAt(0, sheenColor);
  metal.setColorAt(0.45, coatColor);
  metal.setColorAt(0.55, sheenColor);
  metal.setColorAt(1, coatColor.darker(115));
  QPainterPath rounded;
  rounded.addRoundedRect(QRectF(QPointF(), size), 14, 14);
  painter.fillPath(rounded, metal);
  painter.setPen(QPen(QColor(255, 255, 255, 60), 3));
  for (int x = -size.height(); x < size.width(); x += 26) painter.drawLine(x, size.height(), x + size.height(), 0);
  painter.setPen(QColor("#55607a"));
  QFont font("Inter", 30, QFont::Black);
  painter.setFont(font);
  painter.drawText(QRectF(QPointF(), size), Qt::AlignCenter, "SCRATCH HERE");
  update();
}

void ScratchMask::paint(QPainter* painter) {
  if (!_coat.isNull()) painter->drawImage(QPointF(), _coat);
}

void ScratchMask::mousePressEvent(QMouseEvent* event) {
  // An ignored press can go on to the items underneath, and it starts no stroke here.
  if (!interactive) return event->ignore();
  _last = event->position();
  rubStarted();
  Rub(event->position());
}

void ScratchMask::mouseMoveEvent(QMouseEvent* event) {
  if (!interactive || !_last) return;
  Rub(event->position());
}

void ScratchMask::Rub(QPointF to) {
  // On a press both ends are the same point, and the round cap turns that line into a dot.
  const QPointF from = std::exchange(_last, to).value_or(to);
  if (!_coat.isNull()) {
    QPainter painter(&_coat);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setCompositionMode(QPainter::CompositionMode_Clear);
    painter.setPen(QPen(Qt::transparent, 2 * brushRadius, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(from, to);
    update();
  }
  // The rectangle that the stroke's core crosses: a spot in it has been rubbed.
  const double reach = brushRadius * 0.7;
  // With the default radius of 30 the margin is 21. A tap then gives a square whose corners lie
  // about 29.7 from its centre, just inside the round brush.
  const QRectF stroke = QRectF(from, to).normalized().adjusted(-reach, -reach, reach, reach);
  const double w = width();
  const double h = height();
  if (w > 0 && h > 0) Scratched.Raise({stroke.x() / w, stroke.y() / h, stroke.width() / w, stroke.height() / h});
  if (!_coat.isNull()) Cleared.Raise(ClearedShare());
}

// Read on a grid of points, which a stroke of any width cannot slip between.
double ScratchMask::ClearedShare() const {
  constexpr int Columns = 48;
  constexpr int Rows = 32;
  int cleared = 0;
  for (int row = 0; row < Rows; ++row) {
    // The middle of each grid row: at a height of 320 the first is 5 and the last 315, so the
    // index stays inside the image.
    const int y = (2 * row + 1) * _coat.height() / (2 * Rows);
    const auto* const line = reinterpret_cast<const QRgb*>(_coat.constScanLine(y));
    for (int column = 0; column < Columns; ++column) {
      if (qAlpha(line[(2 * column + 1) * _coat.width() / (2 * Columns)]) < 32) ++cleared;
    }
  }
  return cleared / static_cast<double>(Columns * Rows);
}

void KstScratchCard::Inject(Container&) {
  _subscriptions += mask->Scratched.Subscribe([this](const QRectF& rubbed) { Erase(rubbed); });
  // What the player sees counts too: a stroke clears more of the coat than the spots that it is sure to have crossed.
  _subscriptions += mask->Cleared.Subscribe([this](double share) {
    // Without key spots there is no card in play, so a cleared coat finishes nothing.
    if (!_keySpotsToErase.empty() && share * 100 >= ClearPercent) Clear();
  });
}

void KstScratchCard::SetKeySpotsToErase(std::vector<QPointF> spots) {
  _keySpotsToErase = std::move(spots);
  ResetScratchProgress();
}

void KstScratchCard::ResetScratchProgress() {
  _markProgress = 0;
  _left = _keySpotsToErase;
}

void KstScratchCard::Erase(const QRectF& rubbed) {
  if (_keySpotsToErase.empty()) return;
  std::erase_if(_left, [&](QPointF spot) {
    return spot.x() >= rubbed.left() && spot.x() < rubbed.right() && spot.y() >= rubbed.top() &&
           spot.y() < rubbed.bottom();
  });
  // A card rubbed but for a sliver is clear to the eye: nobody should have to hunt for its last spots.
  if (_left.size() * 100 <= _keySpotsToErase.size() * (100 - ClearPercent)) return Clear();
  // With 40 spots, 3 left give 0.925, the highest progress raised here; 2 left have already gone
  // to Clear.
  const double progress = 1 - static_cast<double>(_left.size()) / static_cast<double>(_keySpotsToErase.size());
  // Rubbing the same place again raises nothing, nor does rubbing on after the coat's share has
  // finished a card with spots still left.
  if (progress <= _markProgress) return;
  _markProgress = progress;
  PointErased.Raise(progress);
}

void KstScratchCard::Clear() {
  if (_markProgress >= 1) return;
  // Set before the event, so a handler that reads Progress gets 1.
  _markProgress = 1;
  AllPointsErased.Raise();
}

}  // namespace vorlix
