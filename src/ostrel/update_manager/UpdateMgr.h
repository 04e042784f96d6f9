// Steps routines in two lists: one on game time, which rests while the game is paused, and one on real time.
#pragma once

#include <map>

#include "ostrel/update_manager/CoroutineHandle.h"
#include "ostrel/update_manager/RealTime.h"
#include "ostrel/update_manager/StaggeredUpdater.h"
#include "platform/runtime/Container.h"

namespace vorlix {

enum class SequenceType { Normal, RealTime };

class UpdateMgr final : public ITickable {
public:
  UpdateMgr(FrameLoop& loop, RealTime& realTime) : _loop(loop), _realTime(realTime) {}

  /// With `syncStart` its first step runs at once, and there is no handle when that step ends it.
  SequenceHandle StartSequence(SteppedRoutine function, SequenceType type, bool syncStart = false,
                               SequenceTarget target = {});
  /// The same in place of the routine that `handle` holds, which is stopped.
  void StartSequence(SequenceHandle& handle, SteppedRoutine function, SequenceType type, bool syncStart = false,
                     SequenceTarget target = {});
  /// Also stops the routines that it is waiting for. Null is ignored.
  void StopSequence(const SequenceHandle& handle);
  /// Lets a stopped routine go on; null for one that is running or has finished.
  SequenceHandle ResumeSequence(SequenceHandle handle, SequenceType type);

  /// It is driven for as long as it lives. A later one of the same name takes over the name.
  void RegisterStaggeredUpdater(const std::shared_ptr<StaggeredUpdater>& updater);
  std::shared_ptr<StaggeredUpdater> GetStaggeredUpdater(const std::string& updaterName) const;

  /// The routines of a list that are not done yet.
  std::size_t RunningSequences(SequenceType type) const;

  void Tick() override;

private:
  struct Sequence {
    /// A routine that has been resumed leaves null in its old place.
    std::vector<SequenceHandle> functions;
    bool cleanUpZombies = false;
    std::vector<std::weak_ptr<StaggeredUpdater>> staggeredUpdaters;

    void Update(Seconds deltaTime);
  };

  Sequence& ListOf(SequenceType type) { return _sequences[static_cast<std::size_t>(type)]; }
  const Sequence& ListOf(SequenceType type) const { return _sequences[static_cast<std::size_t>(type)]; }

  FrameLoop& _loop;
  RealTime& _realTime;
  std::array<Sequence, 2> _sequences;
  std::map<std::string, std::weak_ptr<StaggeredUpdater>> _staggeredUpdaterMap;
};

struct UpdateMgrInstaller {
  void InstallBindings(Container& container) const {
    container.Bind<RealTime>();
    container.Bind<UpdateMgr>();
  }
};

}  // namespace vorlix
