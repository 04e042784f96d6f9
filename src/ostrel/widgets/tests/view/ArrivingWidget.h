// The root of a widget's template that is ready when the test says so.
#pragma once

#include "ostrel/assets/IInitializableAsset.h"
#include "platform/scene/Component.h"

namespace vorlix {

class ArrivingWidget : public Component, public IInitializableAssetModel {
  Q_OBJECT
};

}  // namespace vorlix
