// The root of a room's screen.
#pragma once

#include "ostrel/assets/IInitializableAsset.h"
#include "ostrel/screens/view/UiCanvas.h"

namespace vorlix {

/// The room has no elements of its own to load, so it is ready as soon as it is injected.
class RoomView : public UiCanvas, public IInitializableAssetModel {
  Q_OBJECT

protected:
  void Inject(Container&) override { BecomeReady(); }
};

}  // namespace vorlix
