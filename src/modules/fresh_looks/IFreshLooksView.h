// What the looks shop's presenter needs of its carousel.
#pragma once

#include "modules/fresh_looks/IFreshLooksService.h"
#include "platform/runtime/Event.h"

namespace vorlix {

class IFreshLooksView {
public:
  virtual ~IFreshLooksView() = default;

  /// With the index of the look in the middle.
  Event<int> SelectClicked;

  /// `wornIndex` is the look that the player wears, or -1.
  virtual void SetItems(int selectionIndex, const std::vector<FreshLookPtr>& looks, int wornIndex) = 0;
  /// After a failed choice of a look just bought: it is the player's all the same.
  virtual void MarkSelectedAsOwned() = 0;
  /// Leaves the sub-screen.
  virtual void ClickBack() = 0;
};

}  // namespace vorlix
