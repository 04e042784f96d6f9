/*
 * Finds the new item's place by walking the children that already carry an index, then stores its
 * own for later calls to compare.
 */
#include "ostrel/widgets/view/WidgetPlacement.h"

#include <QQuickItem>

namespace vorlix {

void PlaceInContainer(QQuickItem& child, IWidgetContainer& container, int index) {
  constexpr const char* IndexProperty = "widgetChildIndex";
  for (QQuickItem* const sibling : container.ContainerTransform()->childItems()) {
    const QVariant siblingIndex = sibling->property(IndexProperty);
    if (!siblingIndex.isValid()) continue;
    if (siblingIndex.toInt() > index) {
      child.stackBefore(sibling);
      break;
    }
    // An equal index also passes here: a second 3 lands above the first.
    child.stackAfter(sibling);
  }
  child.setProperty(IndexProperty, index);
  if (auto* const view = dynamic_cast<IWidgetView*>(&child)) view->SetContainer(container);
}

}  // namespace vorlix
