// Assembles one template from several others.
#pragma once

#include <map>

#include "ostrel/assets/IInitializableAsset.h"
#include "platform/scene/Component.h"

namespace vorlix {

class IScreenManager;

/// It is ready when its templates have come, and the initializable components that it held from the start are.
class PrefabComposerView : public Component, public IInitializableAssetModel {
  Q_OBJECT
  /// Asset ids.
  TUNED(QStringList, prefabsList, {})

protected:
  void Inject(Container& container) override;
  void Start() override;
  void OnDestroy() override;

private:
  void OnChildReady(IInitializableAsset& child);
  void OnElementsReady();
  void CompleteIfReady();

  IScreenManager* _screenManager = nullptr;
  /// Held while templates are on their way.
  Subscription _loader;
  std::map<IInitializableAsset*, Subscription> _childPendingAssets;
};

}  // namespace vorlix
