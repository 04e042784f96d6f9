// The scratch card: the silver coat that the pointer rubs away, and the spots whose erasing reveals the card.
#pragma once

#include <QImage>
#include <QQuickPaintedItem>
#include <set>

#include "platform/scene/Component.h"

namespace vorlix {

/// Draws a coat over what lies beneath it and clears it wherever it is dragged across.
class ScratchMask : public QQuickPaintedItem {
  Q_OBJECT
  TUNED(double, brushRadius, 30)
  TUNED(QColor, coatColor, QColor("#b8c1d6"))
  TUNED(QColor, sheenColor, QColor("#eef2fa"))
  TUNED(bool, interactive, true)

public:
  ScratchMask();

  void paint(QPainter* painter) override;
  /// Covers the whole card again.
  Q_INVOKABLE void ResetMask();

  /// QML hears the start of each stroke.
  Q_SIGNAL void rubStarted();
  /// Each rubbed rectangle, in the card's own coordinates from 0 to 1.
  Event<QRectF> Scratched;
  /// After each stroke: the share of the card, from 0 to 1, whose coat is gone.
  Event<double> Cleared;

protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent*) override { _last.reset(); }
  void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
  void Rub(QPointF to);
  void Coat();
  double ClearedShare() const;

  QImage _coat;
  std::optional<QPointF> _last;
};

/// Counts how much of a card has been scratched by the key spots that are gone.
class KstScratchCard : public Component {
  Q_OBJECT
  WIRED(vorlix::ScratchMask*, mask)

public:
  /// The share of the key spots, or of the coat, in percent, whose erasing counts as the whole card.
  static constexpr std::size_t ClearPercent = 95;

  void SetKeySpotsToErase(std::vector<QPointF> spots);
  void ResetScratchProgress();
  /// A spot lies in a rectangle from its lesser edges up to, not including, its greater ones.
  void Erase(const QRectF& rubbed);
  double Progress() const { return _markProgress; }

  Event<double> PointErased;
  Event<> AllPointsErased;

protected:
  void Inject(Container& container) override;

private:
  void Clear();

  std::vector<QPointF> _keySpotsToErase;
  std::vector<QPointF> _left;
  double _markProgress = 0;
};

}  // namespace vorlix
