// Plays the part of a person at the window: looks, clicks, types and waits, all on the stepped clock.
//
// A target is an active item's objectName or a text that is on screen; "Shop/Buy" looks for the second within the
// first.
#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Stage.h"
#include "platform/scene/Widgets.h"
#include "tests/harness/QtForTests.h"
#include "tests/harness/TestPlatform.h"

namespace vorlix {

/// What was waited for did not come. It ends the test; its message names a screenshot of that moment.
class DriverError : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

class StageDriver : public TestPlatform {
public:
  static constexpr Seconds Patience = 30s;

  /// Binds the stage in `services`.
  StageDriver();
  ~StageDriver() override;

  /// The topmost match, or null.
  QQuickItem* Find(std::string_view target);
  bool Shows(std::string_view target) { return Find(target) != nullptr; }
  /// All texts on screen, or within the target.
  std::vector<std::string> Texts(std::string_view target = {});
  /// The texts within the target, joined by spaces.
  std::string TextOf(std::string_view target);
  /// What draws after the target and over some of it, apart from the target's own children: what covers it.
  std::vector<QQuickItem*> DrawnOver(std::string_view target);

  /// Waits for the target, and gives it or its first component that is a T.
  template <class T = QQuickItem>
  T& Get(std::string_view target, Seconds limit = Patience) {
    T* found = nullptr;
    WaitUntil(
        std::string(target), [&] { return (found = ComponentIn<T>(Find(target))) != nullptr; }, limit);
    return *found;
  }

  void WaitFor(std::string_view target, Seconds limit = Patience) { Get(target, limit); }
  void WaitUntilGone(std::string_view target, Seconds limit = Patience);
  void WaitUntil(const std::string& what, const std::function<bool()>& condition, Seconds limit = Patience);

  /// Waits until a click at the target's centre would reach it (it is on screen, interactable and not covered), then
  /// clicks there through the window and steps one frame.
  void Click(std::string_view target, Seconds limit = Patience);
  bool CanClick(std::string_view target);
  /// The buttons that a click would reach now, topmost first: the ways on from whatever is on screen. A button is a
  /// `Button`, or a QML type whose name says it is one.
  std::vector<QQuickItem*> ClickableButtons();
  /// Clicks at a fraction of the item's size, whatever lies there.
  void ClickAt(const QQuickItem& item, QPointF fraction = {0.5, 0.5});
  /// Presses at the first point, moves through the others and releases; the points are fractions of the item's size.
  void Drag(const QQuickItem& item, const std::vector<QPointF>& fractions);
  /// Clicks the field and types in place of what it held.
  void Type(std::string_view target, std::string_view text);
  /// Types into whatever has the keyboard.
  void TypeKeys(std::string_view text);
  void PressKey(Qt::Key key);
  void PressBack() { PressKey(Qt::Key_Escape); }
  void Resize(int width, int height);

  /// Saves NAME.png in the folder that the environment variable VORLIX_SCREENS names, if it is set. With
  /// VORLIX_SCREEN_SHAPES set as well, it adds the same moment at 4:3 and at 20:9.
  void Snapshot(std::string_view name);

  /// Looks at and acts on that window from now on; `Watch(stage)` turns back to the driver's own.
  void Watch(Stage& window) { _watched = &window; }
  Stage& Watched() { return *_watched; }

  QtForTests qt{loop};
  Stage stage{application};

private:
  Stage* _watched = &stage;
  /// The matches among what is drawn, topmost first.
  std::vector<QQuickItem*> FindAll(std::string_view target, const std::vector<QQuickItem*>& drawn);
  QQuickItem* FindClickable(std::string_view target);
  bool Reaches(QQuickItem& item, const std::vector<QQuickItem*>& drawn);
  QPoint WindowPoint(const QQuickItem& item, QPointF fraction);
  void LayOut();
};

}  // namespace vorlix
