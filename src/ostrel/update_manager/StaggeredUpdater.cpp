/*
 * Gives the routines in a ring their steps in turn, a limited number per frame, and lets a helper
 * put one routine in and out of that ring without keeping the updater alive.
 */
#include "ostrel/update_manager/StaggeredUpdater.h"

#include <algorithm>

#include "ostrel/update_manager/UpdateMgr.h"

namespace vorlix {

StaggeredUpdater::Node StaggeredUpdater::StartUpdating(SteppedRoutine function) {
  return StartUpdating(std::make_shared<SteppedRoutine>(std::move(function)));
}

StaggeredUpdater::Node StaggeredUpdater::StartUpdating(const Node& node) {
  // Refusing a node that is already in the ring keeps it to one turn per round.
  return !node || std::ranges::count(_ring, node) > 0 ? nullptr : _ring.emplace_back(node);
}

void StaggeredUpdater::PerformUpdates() {
  // The ring's size is a limit too, so that a short ring does not come round twice in a frame; it
  // is checked again each time because a step may take nodes out.
  for (std::size_t left = std::min(MaxUpdatesPerFrame, _ring.size()); left > 0 && !_ring.empty(); --left) {
    const Node node = _ring.front();  // held, because a routine may stop itself
    // Moved to the back before its step, so the ring is already in order if the routine starts or
    // stops others.
    _ring.splice(_ring.end(), _ring, _ring.begin());
    // The result is not used: a routine that ends keeps its turns until StopUpdating removes it.
    node->MoveNext();
  }
}

std::unique_ptr<StaggeredUpdaterHelper> StaggeredUpdaterHelper::Create(const UpdateMgr& manager,
                                                                       const std::string& updaterName,
                                                                       SteppedRoutine function, bool initiallyEnabled) {
  const auto updater = manager.GetStaggeredUpdater(updaterName);
  if (!updater) return nullptr;
  auto helper = std::make_unique<StaggeredUpdaterHelper>(updater, std::move(function));
  if (initiallyEnabled) helper->OnEnable();
  return helper;
}

StaggeredUpdaterHelper::StaggeredUpdaterHelper(const std::shared_ptr<StaggeredUpdater>& updater,
                                               SteppedRoutine function)
    : _updater(updater), _updateNode(std::make_shared<SteppedRoutine>(std::move(function))) {}

void StaggeredUpdaterHelper::OnEnable() {
  // The node outlives a disable, so the routine goes on from its last yield.
  if (const auto updater = _updater.lock()) updater->StartUpdating(_updateNode);
}

void StaggeredUpdaterHelper::OnDisable() {
  if (const auto updater = _updater.lock()) updater->StopUpdating(_updateNode);
}

}  // namespace vorlix
