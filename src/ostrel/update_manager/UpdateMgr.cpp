/*
 * Keeps routines in two lists and steps them from Tick, the real-time list first. Stopping only
 * marks a routine as done, and a later update of its list sweeps it out, so routines can start,
 * stop and resume others while a list is being walked. Staggered updaters run after the routines
 * of their list and are held weakly, so their owners decide how long they live.
 */
#include "ostrel/update_manager/UpdateMgr.h"

#include <algorithm>

namespace vorlix {

SequenceHandle UpdateMgr::StartSequence(SteppedRoutine function, SequenceType type, bool syncStart,
                                        SequenceTarget target) {
  if (syncStart && !function.MoveNext()) return nullptr;
  const auto handle = std::make_shared<CoroutineHandle>(std::move(target), std::move(function));
  ListOf(type).functions.push_back(handle);
  // The first step has already run, so what it yielded must be taken in here; otherwise the next
  // frame would step again without waiting.
  if (syncStart) handle->ProcessMoveResult();
  return handle;
}

void UpdateMgr::StartSequence(SequenceHandle& handle, SteppedRoutine function, SequenceType type, bool syncStart,
                              SequenceTarget target) {
  // The old routine is stopped first, so with syncStart it is already done when the new one takes
  // its first step.
  StopSequence(handle);
  handle = StartSequence(std::move(function), type, syncStart, std::move(target));
}

void UpdateMgr::StopSequence(const SequenceHandle& handle) {
  if (handle) handle->Zombify();
}

SequenceHandle UpdateMgr::ResumeSequence(SequenceHandle handle, SequenceType type) {
  if (!handle || !handle->IsDone() || handle->IsDoneAndFinished()) return nullptr;
  // It may not have been swept out of its list yet, and would then be stepped twice per frame.
  for (Sequence& list : _sequences) std::ranges::replace(list.functions, handle, nullptr);
  // Only the mark is cleared: what was left of a timed wait still has to pass.
  handle->_zombie = false;
  ListOf(type).functions.push_back(handle);
  // Stopping also ended the routine it waits for, so that one is revived too; if it has finished,
  // this does nothing and the wait ends in the next update.
  ResumeSequence(handle->_waitSequence, SequenceType::Normal);
  return handle;
}

void UpdateMgr::RegisterStaggeredUpdater(const std::shared_ptr<StaggeredUpdater>& updater) {
  if (!updater) return;
  // An updater without a name is still driven, but cannot be looked up.
  if (!updater->UpdaterName.empty()) _staggeredUpdaterMap[updater->UpdaterName] = updater;
  ListOf(updater->UpdateWhilePaused ? SequenceType::RealTime : SequenceType::Normal)
      .staggeredUpdaters.push_back(updater);
}

std::shared_ptr<StaggeredUpdater> UpdateMgr::GetStaggeredUpdater(const std::string& updaterName) const {
  const auto found = _staggeredUpdaterMap.find(updaterName);
  return found == _staggeredUpdaterMap.end() ? nullptr : found->second.lock();
}

std::size_t UpdateMgr::RunningSequences(SequenceType type) const {
  const auto& functions = ListOf(type).functions;
  return std::ranges::count_if(functions, [](const SequenceHandle& handle) { return handle && !handle->IsDone(); });
}

void UpdateMgr::Tick() {
  ListOf(SequenceType::RealTime).Update(_realTime.DeltaTime());
  if (_loop.TimeScale() > 0) ListOf(SequenceType::Normal).Update(_loop.DeltaTime());
}

// By index, because a routine may add to either list; what it adds waits for the next frame.
void UpdateMgr::Sequence::Update(Seconds deltaTime) {
  // Entries are erased only here, before the walk, so the indexes below stay valid.
  if (std::exchange(cleanUpZombies, false)) {
    std::erase_if(functions, [](const SequenceHandle& handle) { return !handle || handle->IsDone(); });
  }
  for (std::size_t index = 0, count = functions.size(); index < count; ++index) {
    // Copied, because a routine that starts another may make the vector reallocate.
    const SequenceHandle handle = functions[index];
    if (!handle || handle->Update(deltaTime)) cleanUpZombies = true;
  }
  for (std::size_t index = 0, count = staggeredUpdaters.size(); index < count; ++index) {
    if (const auto updater = staggeredUpdaters[index].lock()) updater->PerformUpdates();
  }
}

}  // namespace vorlix
