// Where the window opens, so that it opens within the screen.
#pragma once

#include <QRect>

namespace vorlix {

/// Null when the window may open at `design` where the window system puts it; otherwise the largest rectangle of the
/// same shape that fits in `available` with room for the window's frame, in its middle.
QRect PlaceWindow(QSize design, QRect available);

}  // namespace vorlix
