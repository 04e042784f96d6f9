// Gives an object its place among the children of a widget container.
#pragma once

#include "ostrel/widgets/IWidgetService.h"

namespace vorlix {

/// Placed children stand in the order of their indexes, in whichever order they arrive. An `IWidgetView` is told of its
/// container.
void PlaceInContainer(QQuickItem& child, IWidgetContainer& container, int index);

}  // namespace vorlix
