// When an endless loop that only decorates holds still. QML reads it on any item as `Motion.resting`.
#pragma once

#include <QtQml/qqmlregistration.h>

#include <QPointer>
#include <QQuickItem>

namespace vorlix {

class Stage;

/// Attached to an item, or to an animation whose item it finds among its parents.
class Motion : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Motion is only attached to items")
  QML_ATTACHED(Motion)
  /// True while the stage rests, or while the item lies beneath something that covers the window: a loop holds then.
  Q_PROPERTY(bool resting READ IsResting NOTIFY restingChanged)
  /// Set on an item that hides what is drawn before it, such as a popup or a dark overlay, for as long as it is
  /// visible.
  Q_PROPERTY(bool covers READ Covers WRITE SetCovers NOTIFY coversChanged)

public:
  explicit Motion(QObject* attachee);
  ~Motion() override;

  static Motion* qmlAttachedProperties(QObject* attachee) { return new Motion(attachee); }

  bool IsResting() const { return _resting; }
  bool Covers() const { return _covers; }
  void SetCovers(bool covers);

Q_SIGNALS:
  void restingChanged();
  void coversChanged();

private:
  void Refresh();
  void RefreshCover();

  QPointer<QQuickItem> _item;
  QPointer<Stage> _stage;
  bool _resting = false;
  bool _covers = false;
};

}  // namespace vorlix
