// The controls that views are wired to. They hold state and behaviour; the kit's QML gives them their looks.
#pragma once

#include <QColor>
#include <QUrl>

#include "platform/scene/Component.h"
#include "platform/scene/Sprite.h"

namespace vorlix {

/// Takes presses within its bounds, also while it is not interactable, so that none reaches what lies beneath.
class Button : public Component {
  Q_OBJECT
  SHOWN(QString, text, {})
  SHOWN(bool, interactable, true)
  SHOWN(bool, pressed, false)
  SHOWN(bool, hovered, false)
  /// Where the keyboard is: Space or Enter press it.
  SHOWN(bool, focused, false)

public:
  Button();

  /// A click that the player makes. QML hears it too, as `clicked`, before these subscribers.
  Event<> Clicked;
  Q_SIGNAL void clicked();

  /// A click from code: it counts whether or not the button is active or interactable.
  Q_INVOKABLE virtual void Press();

protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseUngrabEvent() override { pressed = false; }
  void hoverEnterEvent(QHoverEvent*) override { hovered = true; }
  void hoverLeaveEvent(QHoverEvent*) override { hovered = false; }
};

/// A button that flips `on`. Assigning `on` directly raises nothing.
class Toggle : public Button {
  Q_OBJECT
  SHOWN(bool, on, false)

public:
  Event<bool> ValueChanged;

  void SetOn(bool value);
  void Press() override;
};

/// Assigning `value` directly raises nothing.
class Slider : public Component {
  Q_OBJECT
  SHOWN(double, minimum, 0)
  SHOWN(double, maximum, 1)
  SHOWN(double, value, 0)
  SHOWN(bool, interactable, true)
  SHOWN(bool, pressed, false)
  /// A vertical slider has its minimum at the bottom.
  SHOWN(bool, vertical, false)
  /// How far the ends of the track lie from the item's edges.
  SHOWN(double, inset, 0)
  TUNED(bool, wholeNumbers, false)

public:
  Slider() { setAcceptedMouseButtons(Qt::LeftButton); }

  Event<double> ValueChanged;

  /// Keeps the value within the range, and whole if it has to be.
  void SetValue(double wanted);
  void SetValueWithoutNotify(double wanted);

protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent*) override { pressed = false; }
  void mouseUngrabEvent() override { pressed = false; }
};

class Label : public Component {
  Q_OBJECT
  SHOWN(QString, text, {})
  SHOWN(QColor, color, QColor(Qt::white))
  /// Only for the game's own texts: a rich label obeys markup and follows links.
  SHOWN(bool, rich, false)

public:
  Event<const std::string&> LinkClicked;
  Q_INVOKABLE void ClickLink(const QString& link);
};

class InputField : public Component {
  Q_OBJECT
  SHOWN(QString, text, {})
  SHOWN(QString, placeholder, {})
  /// 0 for no limit.
  SHOWN(int, characterLimit, 0)
  SHOWN(bool, interactable, true)

public:
  std::string Text() const { return text->toStdString(); }

  /// For what the player types; assigning `text` directly raises nothing.
  Event<const std::string&> ValueChanged;
  Event<const std::string&> Submitted;

  Q_INVOKABLE void Edit(const QString& typed);
  Q_INVOKABLE void Submit();
};

/// Shows a sprite, and keeps it alive.
class SpriteView : public Component {
  Q_OBJECT
  SHOWN(QUrl, source, {})

public:
  void SetSprite(Sprite sprite);
  const Sprite& GetSprite() const { return _sprite; }

private:
  Sprite _sprite;
};

/// A list whose rows are instantiated under `content`.
class ScrollList : public Component {
  Q_OBJECT
  WIRED(QQuickItem*, content)
  /// How far the content is scrolled from its start, in design units. The look follows it and reports back to it.
  SHOWN(double, offset, 0)

public:
  void DestroyRows();
};

}  // namespace vorlix
