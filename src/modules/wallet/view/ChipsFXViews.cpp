/*
 * Flies chips from a point on the stage to the receiver. `ChipsTriggered` makes the receiver load
 * the effect, and `Fly` then aims it, places it at the origin and calls back as the first chip
 * lands. The effect removes itself later, in its own routine, once the last chip has landed.
 */
#include "modules/wallet/view/ChipsFXViews.h"

#include "ostrel/assets/IAssetLoadingService.h"
#include "platform/scene/Scene.h"

namespace vorlix {

StagePoint CentreOf(const QQuickItem& item) {
  // Climbs to the item just below the topmost one, in whose coordinates the point is given.
  const QQuickItem* stageRoot = &item;
  while (stageRoot->parentItem() && stageRoot->parentItem()->parentItem()) stageRoot = stageRoot->parentItem();
  const QPointF centre = item.mapToItem(stageRoot, item.boundingRect().center());
  return {centre.x(), centre.y()};
}

void ParticleAttractorLinear::Update() {
  if (!Target) return;
  const QPointF goal = mapFromItem(Target, Target->boundingRect().center());
  // The cap at 1 prevents overshooting after a long frame: at speed 5, 0.02 s covers a tenth of
  // the way left, and 0.2 s or more all of it.
  const double step = std::min(speed * Loop().DeltaTime().count(), 1.0);
  for (QQuickItem* const particle : childItems()) {
    if (particle->isVisible()) particle->setPosition(particle->position() + (goal - particle->position()) * step);
  }
}

Routine ChipsFXView::End() {
  co_await WaitForSeconds(Seconds(startDelay + lifetime + duration));
  Destroy();
}

void ChipsFXReceiverView::Inject(Container& container) {
  _balanceFxService = &container.Get<IBalanceFXService>();
  _assetLoadingService = &container.Get<IAssetLoadingService>();
}

void ChipsFXReceiverView::OnEnable() {
  _triggers = _balanceFxService->ChipsTriggered.Subscribe([this](StagePoint origin, const Action& onComplete) {
    const auto launch = _lifetime.Guard(
        [=, this](QQuickItem* effect) { StartRoutine(Fly(*ComponentIn<ChipsFXView>(effect), origin, onComplete)); });
    _assetLoadingService->InstantiatePrefab(chipsParticleEffectId.toStdString(), chipsFXParent, {}, launch);
  });
}

// The origin and the callback come by value, since the routine outlives the call that started it.
Routine ChipsFXReceiverView::Fly(ChipsFXView& effect, StagePoint origin, Action onComplete) {
  effect.attractor->Target = this;
  effect.setPosition(effect.parentItem()->mapFromItem(&GetScene().Root(), {origin.X, origin.Y}));
  co_await WaitForSeconds(Seconds(effect.startDelay + effect.lifetime));
  Call(onComplete);
}

}  // namespace vorlix
