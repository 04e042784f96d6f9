/*
 * Finds items in the watched window by walking its tree in drawing order, and acts on them with
 * synthetic mouse and key events sent through that window. A lookup walks the visible items
 * backwards, so the topmost match comes first. A click first waits, frame by frame, until layout
 * is settled and nothing else would take the press at the item's centre. Waiting steps the test's
 * clock and loop, and a wait that runs out saves a screenshot and throws. Input methods end with a
 * step, so the game has reacted before the test looks again.
 */
#include "tests/harness/StageDriver.h"

#include <fmt/format.h>

#include <QTest>
#include <ranges>

#include "platform/runtime/Text.h"
#include "platform/scene/Widgets.h"

namespace vorlix {
namespace {

/// What can be seen on and below an item, in the order in which it is drawn.
void CollectVisible(QQuickItem* item, std::vector<QQuickItem*>& found) {
  // A hidden or fully transparent item ends the walk here, so its whole subtree counts as unseen.
  if (!item->isVisible() || item->opacity() == 0) return;
  found.push_back(item);
  // The tests look at the whole tree many times a frame, and siblings are nearly always in order already: sorting a
  // copy of every list of children took most of a journey's time.
  const QList<QQuickItem*> children = item->childItems();
  if (std::ranges::is_sorted(children, {}, &QQuickItem::z)) {
    for (QQuickItem* const child : children) CollectVisible(child, found);
    return;
  }
  QList<QQuickItem*> sorted = children;
  // The sort must be stable, because siblings of equal z are drawn in the order of the child list.
  std::ranges::stable_sort(sorted, {}, &QQuickItem::z);
  for (QQuickItem* const child : std::as_const(sorted)) CollectVisible(child, found);
}

std::vector<QQuickItem*> VisibleIn(QQuickItem* root) {
  std::vector<QQuickItem*> found;
  found.reserve(1024);
  CollectVisible(root, found);
  return found;
}

bool DrawsText(const QQuickItem& item) {
  // These item classes are private to Qt Quick, so they are recognised by class name instead of a
  // cast.
  return item.inherits("QQuickText") || item.inherits("QQuickTextInput") || item.inherits("QQuickTextEdit");
}

std::string DrawnText(const QQuickItem& item) {
  return DrawsText(item) ? item.property("text").toString().toStdString() : "";
}

// The item itself must contain the point, while an ancestor matters only if it clips. A list row
// scrolled out of a clipping view therefore covers nothing there, though its own rectangle
// contains the point.
bool Covers(const QQuickItem& item, QPointF point) {
  for (const QQuickItem* above = &item; above; above = above->parentItem()) {
    if ((above == &item || above->clip()) && !above->contains(above->mapFromScene(point))) return false;
  }
  return true;
}

bool TakesClicks(const QQuickItem& item) {
  // A text takes a press only on one of its links.
  return item.isEnabled() && item.acceptedMouseButtons().testFlag(Qt::LeftButton) && !item.inherits("QQuickText");
}

}  // namespace

StageDriver::StageDriver() {
  // The body runs after the members are built, and `qt` is declared before `stage`, so the Qt
  // application exists before the window does.
  services.BindInstance(stage);
  stage.Window().show();
  QCoreApplication::processEvents();
}

StageDriver::~StageDriver() {
  // The software renderer frees the textures of pictures only in the frame after they have left the cache.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  // The order matters: deferred deletions first drop the items that hold pictures, then the window
  // lets go of its resources, and the grab draws the frame in which the textures are freed.
  stage.Window().releaseResources();
  stage.Window().grabWindow();
}

QQuickItem* StageDriver::Find(std::string_view target) {
  const std::vector<QQuickItem*> found = FindAll(target, VisibleIn(&_watched->Root()));
  return found.empty() ? nullptr : found.front();
}

// The whole target is tried first, so a text that itself contains a slash, such as "3/5", is found
// as it stands. Only when that fails is it split: "Shop/Buy" starts from the root, collects every
// visible match for "Shop", then every match for "Buy" within those. A step also matches the item
// it starts from, and nested matches can list an item twice.
std::vector<QQuickItem*> StageDriver::FindAll(std::string_view target, const std::vector<QQuickItem*>& drawn) {
  const auto matchesIn = [](const std::vector<QQuickItem*>& items, const QString& name,
                            std::vector<QQuickItem*>& found) {
    for (QQuickItem* const item : items | std::views::reverse) {
      if (item->objectName() == name || (DrawsText(*item) ? item->property("text").toString() : QString()) == name) {
        found.push_back(item);
      }
    }
  };
  const auto matchesWithin = [&](const std::vector<QQuickItem*>& roots, std::string_view wanted) {
    std::vector<QQuickItem*> found;
    const QString name = ToQt(wanted);
    for (QQuickItem* const root : roots) matchesIn(VisibleIn(root), name, found);
    return found;
  };

  std::vector<QQuickItem*> found;
  matchesIn(drawn, ToQt(target), found);
  if (!found.empty() || !text::Contains(target, "/")) return found;
  found = {&_watched->Root()};
  for (const std::string& step : text::Split(target, '/')) found = matchesWithin(found, step);
  return found;
}

std::vector<std::string> StageDriver::Texts(std::string_view target) {
  std::vector<std::string> texts;
  // Without a target the root is read at once. With one, Get waits for it to appear and throws
  // when it does not.
  for (const QQuickItem* const item : VisibleIn(target.empty() ? &_watched->Root() : &Get(target))) {
    if (std::string drawn = DrawnText(*item); !drawn.empty()) texts.push_back(std::move(drawn));
  }
  return texts;
}

std::string StageDriver::TextOf(std::string_view target) {
  return fmt::format("{}", fmt::join(Texts(target), " "));
}

std::vector<QQuickItem*> StageDriver::DrawnOver(std::string_view target) {
  QQuickItem& covered = Get(target);
  LayOut();
  const QRectF area = covered.mapRectToScene(covered.boundingRect());
  const std::vector<QQuickItem*> drawn = VisibleIn(&_watched->Root());
  std::vector<QQuickItem*> over;
  // The search starts at the target's own place in the drawing order, so whatever was drawn
  // earlier, and thus lies beneath, is left out. If layout has just hidden the target, the result
  // is empty.
  for (auto item = std::ranges::find(drawn, &covered); item != drawn.end(); ++item) {
    const bool own = *item == &covered || covered.isAncestorOf(*item);
    // Items that only group or take input draw nothing; what they hold is looked at in its own right.
    const bool draws = (*item)->flags().testFlag(QQuickItem::ItemHasContents);
    if (!own && draws && (*item)->mapRectToScene((*item)->boundingRect()).intersects(area)) over.push_back(*item);
  }
  return over;
}

void StageDriver::WaitUntilGone(std::string_view target, Seconds limit) {
  WaitUntil(
      fmt::format("{} to go", target), [&] { return !Shows(target); }, limit);
}

void StageDriver::WaitUntil(const std::string& what, const std::function<bool()>& condition, Seconds limit) {
  // The condition is tested before the first step, so a wait for something already true costs no
  // frame.
  if (RunUntil(condition, limit)) return;
  const testing::TestInfo* const test = testing::UnitTest::GetInstance()->current_test_info();
  // Parameterised tests have slashes in their names, which would read as folders: "Case/0" is
  // saved as "Case-0.png". Outside a running test the name is "failure".
  const auto picture = SharedContentFolder().parent_path() / "failures" /
                       (text::ReplaceAll(test ? test->name() : "failure", "/", "-") + ".png");
  files::Write(picture, _watched->CaptureScreenshot());
  throw DriverError(fmt::format("Waited {} s in vain for {}. See {}. On screen: {}", limit.count(), what,
                                picture.string(), fmt::join(Texts(), " | ")));
}

void StageDriver::Click(std::string_view target, Seconds limit) {
  QQuickItem* item = nullptr;
  // The condition stores the item it found, and no frame passes between its success and the click,
  // so the pointer still refers to what was checked.
  WaitUntil(
      fmt::format("{} to be clickable", target), [&] { return (item = FindClickable(target)) != nullptr; }, limit);
  ClickAt(*item);
}

bool StageDriver::CanClick(std::string_view target) {
  return FindClickable(target) != nullptr;
}

QQuickItem* StageDriver::FindClickable(std::string_view target) {
  // The cheap checks come first, since waiting calls this every frame and a layout pass visits the
  // whole tree.
  if (!_watched->IsInputEnabled() || !Shows(target)) return nullptr;
  LayOut();
  const std::vector<QQuickItem*> drawn = VisibleIn(&_watched->Root());
  // All matches are tried, topmost first, so a covered item does not hide a reachable one with the
  // same name or text.
  for (QQuickItem* const item : FindAll(target, drawn)) {
    if (Reaches(*item, drawn)) return item;
  }
  return nullptr;
}

std::vector<QQuickItem*> StageDriver::ClickableButtons() {
  std::vector<QQuickItem*> buttons;
  if (!_watched->IsInputEnabled()) return buttons;
  LayOut();
  const std::vector<QQuickItem*> drawn = VisibleIn(&_watched->Root());
  for (QQuickItem* const item : drawn | std::views::reverse) {
    // A QML type's generated class name begins with its file's name, for instance
    // CloseButton_QMLTYPE_7, so searching for "Button" also finds types that do not derive from
    // the C++ class.
    const bool isButton = qobject_cast<Button*>(item) ||
                          std::string_view(item->metaObject()->className()).find("Button") != std::string_view::npos;
    if (isButton && Reaches(*item, drawn)) buttons.push_back(item);
  }
  return buttons;
}

/// Whether a click at the item's centre would reach it, given what is drawn.
bool StageDriver::Reaches(QQuickItem& item, const std::vector<QQuickItem*>& drawn) {
  const QPoint point = WindowPoint(item, {0.5, 0.5});
  const auto fromTop = drawn | std::views::reverse;
  // The first item from the top that accepts the left button and covers the point would get the
  // press. Plain texts and disabled items are passed over, as a press goes through them.
  const auto taker =
      std::ranges::find_if(fromTop, [&](auto* other) { return TakesClicks(*other) && Covers(*other, point); });
  if (taker == fromTop.end() || !Covers(_watched->Root(), point)) return false;

  const QVariant interactable = (*taker)->property("interactable");
  // The press counts as the item's own if it lands on the item, on something inside it, on the
  // button the item belongs to, such as a label's button, or on a mouse area around it. A taker
  // without an "interactable" property counts as interactable.
  const bool isOwn = *taker == &item || item.isAncestorOf(*taker) || *taker == ComponentAbove<Button>(&item) ||
                     ((*taker)->isAncestorOf(&item) && (*taker)->inherits("QQuickMouseArea"));
  return isOwn && (!interactable.isValid() || interactable.toBool());
}

void StageDriver::ClickAt(const QQuickItem& item, QPointF fraction) {
  // The position is computed after layout, or the click could go to where the item was before its
  // row or column moved it.
  LayOut();
  QTest::mouseClick(&_watched->Window(), Qt::LeftButton, {}, WindowPoint(item, fraction));
  Step();
}

void StageDriver::Drag(const QQuickItem& item, const std::vector<QPointF>& fractions) {
  constexpr int MovesPerLeg = 8;
  LayOut();
  std::vector<QPoint> points;
  for (const QPointF fraction : fractions) points.push_back(WindowPoint(item, fraction));

  // The list must not be empty, as its first and last points are used without a check. A single
  // point gives a press and a release with no moves.
  QTest::mousePress(&_watched->Window(), Qt::LeftButton, {}, points.front());
  for (std::size_t leg = 1; leg < points.size(); ++leg) {
    for (int move = 1; move <= MovesPerLeg; ++move) {
      // Multiplying before dividing keeps rounding from adding up: on a leg 10 pixels long the
      // first move goes 1 pixel and the eighth exactly 10. Each move gets its own frame, so the
      // game sees a gradual drag.
      QTest::mouseMove(&_watched->Window(), points[leg - 1] + (points[leg] - points[leg - 1]) * move / MovesPerLeg);
      Step();
    }
  }
  QTest::mouseRelease(&_watched->Window(), Qt::LeftButton, {}, points.back());
  Step();
}

void StageDriver::Type(std::string_view target, std::string_view text) {
  Click(target);
  // Selecting everything and deleting it empties the field before the new text; for an empty text
  // the field simply ends up empty.
  QTest::keyClick(&_watched->Window(), Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(&_watched->Window(), Qt::Key_Backspace);
  TypeKeys(text);
}

void StageDriver::TypeKeys(std::string_view text) {
  for (const QChar letter : ToQt(text))
    QTest::sendKeyEvent(QTest::Click, &_watched->Window(), Qt::Key_unknown, letter, {});
  Step();
}

void StageDriver::PressKey(Qt::Key key) {
  QTest::keyClick(&_watched->Window(), key);
  Step();
}

void StageDriver::Resize(int width, int height) {
  _watched->Window().resize(width, height);
  QCoreApplication::processEvents();
}

void StageDriver::Snapshot(std::string_view name) {
  // Without the variable this does nothing, so tests can keep their snapshot calls in normal runs.
  const char* const folderName = std::getenv("VORLIX_SCREENS");
  if (!folderName) return;
  const auto save = [&](std::string_view suffix) {
    files::Write(fmt::format("{}/{}{}.png", folderName, name, suffix), _watched->CaptureScreenshot());
  };
  save("");
  if (!std::getenv("VORLIX_SCREEN_SHAPES")) return;

  // The size is remembered and restored, so that the rest of the test goes on with the layout it
  // began with.
  const QSize size = _watched->Window().size();
  Resize(1024, 768);
  save("-4x3");
  Resize(1600, 720);
  save("-20x9");
  Resize(size.width(), size.height());
}

QPoint StageDriver::WindowPoint(const QQuickItem& item, QPointF fraction) {
  // The fraction is applied in the item's own coordinates and then mapped, so scaling and rotation
  // are respected. For an item of 100 by 40, {0.5, 0.5} is the local point (50, 20).
  return item.mapToScene({item.width() * fraction.x(), item.height() * fraction.y()}).toPoint();
}

/// Rows, columns and lists place their children only when a frame is drawn, and tests draw none.
void StageDriver::LayOut() {
  for (int pass = 0; pass < 2; ++pass) {
    // The list is gathered anew in each pass, so items created by the first are laid out in the
    // second, and sizes changed by the first can reach the items that depend on them. The null
    // check skips objects that vanished while others were polished.
    const auto items = ObjectsIn(&_watched->Root());
    for (const ObjectRef& item : std::vector<ObjectRef>(items.rbegin(), items.rend())) {
      if (item) item->ensurePolished();
    }
  }
}

}  // namespace vorlix
