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
  /// True while the item lies beneath something that covers the window. A loop that shows a wait holds only then,
  /// since a wait goes on whether anybody touches the window or not.
  Q_PROPERTY(bool covered READ IsCovered NOTIFY coveredChanged)
  /// Set on an item that hides what is drawn before it, such as a popup or a dark overlay, for as long as it is
  /// visible.
  Q_PROPERTY(bool covers READ Covers WRITE SetCovers NOTIFY coversChanged)

public:
  explicit Motion(QObject* attachee);
  ~Motion() override;

  static Motion* qmlAttachedProperties(QObject* attachee) { return new Motion(attachee); }

  bool IsResting() const { return _resting; }
  bool IsCovered() const { return _covered; }
  bool Covers() const { return _covers; }
  void SetCovers(bool covers);

Q_SIGNALS:
  void restingChanged();
  void coveredChanged();
  void coversChanged();

private:
  void Refresh();
  void RefreshCover();

  QPointer<QQuickItem> _item;
  QPointer<Stage> _stage;
  bool _resting = false;
  bool _covered = false;
  bool _covers = false;
};

}  // namespace vorlix
