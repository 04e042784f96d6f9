/*
 * Works out when a QML loop should hold still, from the stage's own rest and from whether the item
 * lies under a cover. In the other direction, an item that declares itself a cover is registered
 * with the stage while it is visible. Changes in the stage come back through its signals to
 * Refresh.
 */
#include "platform/scene/Motion.h"

#include <QQmlContext>

#include "platform/scene/Stage.h"

namespace vorlix {
namespace {

QQuickItem* ItemOf(QObject* object) {
  for (; object; object = object->parent()) {
    if (auto* const item = qobject_cast<QQuickItem*>(object)) return item;
  }
  return nullptr;
}

// Null when the object's context offers no such property; resting and covered then stay false.
Stage* StageOf(QObject* object) {
  const QQmlContext* const context = qmlContext(object);
  return context ? qobject_cast<Stage*>(context->contextProperty("stage").value<QObject*>()) : nullptr;
}

}  // namespace

Motion::Motion(QObject* attachee) : QObject(attachee), _item(ItemOf(attachee)), _stage(StageOf(attachee)) {
  if (!_stage || !_item) return;
  connect(_stage, &Stage::restingChanged, this, &Motion::Refresh);
  connect(_stage, &Stage::coversMoved, this, &Motion::Refresh);
  // A screen is made first and put into the window afterwards.
  connect(_item, &QQuickItem::windowChanged, this, &Motion::Refresh);
  connect(_item, &QQuickItem::visibleChanged, this, &Motion::RefreshCover);
  connect(_item, &QQuickItem::zChanged, this, &Motion::RefreshCover);
  Refresh();
}

Motion::~Motion() {
  if (_stage && _item) _stage->RemoveCover(*_item);
}

void Motion::SetCovers(bool covers) {
  if (std::exchange(_covers, covers) == covers) return;
  RefreshCover();
  Q_EMIT coversChanged();
}

void Motion::RefreshCover() {
  if (!_stage || !_item) return;
  if (_covers && _item->isVisible()) {
    _stage->AddCover(*_item);
  } else {
    _stage->RemoveCover(*_item);
  }
}

void Motion::Refresh() {
  const bool covered = _stage && _item && _stage->IsCovered(*_item);
  // With the stage at rest and nothing covering the item, resting is true and covered false: a
  // decoration holds while a loop that shows a wait goes on.
  const bool resting = covered || (_stage && *_stage->resting);
  if (std::exchange(_covered, covered) != covered) Q_EMIT coveredChanged();
  if (std::exchange(_resting, resting) != resting) Q_EMIT restingChanged();
}

}  // namespace vorlix
