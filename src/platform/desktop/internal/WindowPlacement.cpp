#include "platform/desktop/internal/WindowPlacement.h"

namespace vorlix {
namespace {

/// What a title bar and borders take, which the window system adds only once the window is shown.
constexpr QSize FrameAllowance{16, 48};

}  // namespace

QRect PlaceWindow(QSize design, QRect available) {
  if (available.isEmpty() || (design.width() <= available.width() && design.height() <= available.height())) return {};
  const QSize room = (available.size() - FrameAllowance).expandedTo({1, 1});
  QRect placed({}, design.scaled(room, Qt::KeepAspectRatio));
  placed.moveCenter(available.center());
  return placed;
}

}  // namespace vorlix
