/*
 * Turns pointer, QML and programmatic input into state changes and events for the controls.
 * Clicks, drags, typing and links raise their events inside RunIsolated, while SetOn and SetValue
 * raise directly in the caller's context. Overridden handlers build on each other: a slider's
 * press goes on into its move, and a toggle's click into the button's.
 */
#include "platform/scene/Widgets.h"

#include <cmath>

#include "platform/runtime/Console.h"
#include "platform/scene/Scene.h"

namespace vorlix {

Button::Button() {
  setAcceptedMouseButtons(Qt::LeftButton);
  setAcceptHoverEvents(true);
}

void Button::Press() {
  Q_EMIT clicked();
  RunIsolated([this] { Clicked.Raise(); });
}

void Button::mousePressEvent(QMouseEvent*) {
  pressed = interactable;
}

void Button::mouseMoveEvent(QMouseEvent* event) {
  // A button shrinks a little under the press: a pointer pressed at its very edge, and a hand that slips a few units,
  // still click it. Only a drag well away lets it go.
  constexpr double Slop = 12;
  const QRectF reach = QRectF(0, 0, width(), height()).adjusted(-Slop, -Slop, Slop, Slop);
  pressed = interactable && reach.contains(event->position());
}

void Button::mouseReleaseEvent(QMouseEvent*) {
  const bool isClick = pressed && interactable;
  // Cleared before Press, so that click handlers already see the button released.
  pressed = false;
  if (isClick) Press();
}

void Toggle::SetOn(bool value) {
  if (on == value) return;
  on = value;
  ValueChanged.Raise(value);
}

void Toggle::Press() {
  // Flips before the click is raised, so that Clicked handlers read the new state. Each part is
  // isolated by itself.
  RunIsolated([this] { SetOn(!on); });
  Button::Press();
}

void Slider::SetValue(double wanted) {
  const double before = value;
  SetValueWithoutNotify(wanted);
  // Compares after rounding and clamping: a slider already at its maximum of 10 raises nothing for
  // a wanted 99.
  if (value != before) ValueChanged.Raise(value);
}

void Slider::SetValueWithoutNotify(double wanted) {
  value = std::max(*minimum, std::min(wholeNumbers ? std::round(wanted) : wanted, *maximum));
}

void Slider::mousePressEvent(QMouseEvent* event) {
  pressed = interactable;
  // Keeps an enclosing flickable from taking over the drag.
  setKeepMouseGrab(true);
  mouseMoveEvent(event);
}

void Slider::mouseMoveEvent(QMouseEvent* event) {
  const double length = (vertical ? height() : width()) - 2 * inset;
  if (!pressed || length <= 0) return;
  const double along = (vertical ? height() - event->position().y() : event->position().x()) - inset;
  // Beyond the track's ends lerp extrapolates, and SetValue clamps the result. With a width of 220
  // and an inset of 10, x = 110 gives 100 / 200, the middle of the range.
  RunIsolated([&] { SetValue(std::lerp(*minimum, *maximum, along / length)); });
}

void Label::ClickLink(const QString& link) {
  RunIsolated([&] { LinkClicked.Raise(link.toStdString()); });
}

void InputField::Edit(const QString& typed) {
  if (*text == typed) return;
  text = typed;
  RunIsolated([this] { ValueChanged.Raise(Text()); });
}

void InputField::Submit() {
  RunIsolated([this] { Submitted.Raise(Text()); });
}

void SpriteView::SetSprite(Sprite sprite) {
  // Held before its URL is published, so that the sprite is alive when the picture is asked for.
  _sprite = std::move(sprite);
  source = QUrl(ToQt(_sprite.Url()));
}

void ScrollList::DestroyRows() {
  for (QQuickItem* const row : content->childItems()) {
    // Destroy leaves the row in place until a later frame, so it is hidden at once.
    row->setVisible(false);
    GetScene().Destroy(row);
  }
}

}  // namespace vorlix
