/*
 * Loads the listed templates for this component and reports readiness once they and the
 * initializable children are ready. Inject starts the load, Start collects the children still
 * pending, and each arrival ends in CompleteIfReady.
 */
#include "ostrel/screens/view/PrefabComposerView.h"

#include "ostrel/assets/IAssetLoadingService.h"
#include "ostrel/screens/IScreenManager.h"

namespace vorlix {

void PrefabComposerView::Inject(Container& container) {
  _screenManager = &container.Get<IScreenManager>();
  if (prefabsList.isEmpty()) return;

  std::vector<std::string> ids;
  for (const QString& id : prefabsList) ids.push_back(id.toStdString());
  _loader = container.Get<IAssetLoadingService>().InstantiatePrefabs(
      ids, this, [this](const auto&) { OnElementsReady(); },
      [this](QQuickItem* object) { _screenManager->AssignWorldCamera(object); });
}

void PrefabComposerView::Start() {
  for (QQuickItem* const object : ObjectsIn(this, Search::IncludeInactive)) {
    _screenManager->AssignWorldCamera(object);
    auto* const child = dynamic_cast<IInitializableAsset*>(object);
    // The search can return this component itself, which would then wait for itself; one already
    // ready needs no waiting.
    if (!child || child == this || child->State() == InitializationState::Ready) continue;
    _childPendingAssets[child] = child->Ready.Subscribe([this](IInitializableAsset& ready) { OnChildReady(ready); });
  }
  CompleteIfReady();
}

void PrefabComposerView::OnDestroy() {
  _loader.Cancel();
  Ready.Clear();
}

void PrefabComposerView::OnChildReady(IInitializableAsset& child) {
  _childPendingAssets.erase(&child);
  CompleteIfReady();
}

void PrefabComposerView::OnElementsReady() {
  // Empties the handle, which CompleteIfReady reads as the sign that templates are still coming.
  _loader.Cancel();
  CompleteIfReady();
}

void PrefabComposerView::CompleteIfReady() {
  if (!_loader && _childPendingAssets.empty()) BecomeReady();
}

}  // namespace vorlix
