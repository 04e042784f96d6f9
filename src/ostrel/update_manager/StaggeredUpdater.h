// Spreads many endless routines over frames: a few take one step in each, in turn.
#pragma once

#include <list>
#include <string>

#include "ostrel/update_manager/SteppedRoutine.h"

namespace vorlix {

class UpdateMgr;

class StaggeredUpdater {
public:
  using Node = std::shared_ptr<SteppedRoutine>;

  /// The first two are read when it is registered with the `UpdateMgr`.
  std::string UpdaterName;
  bool UpdateWhilePaused = true;
  std::size_t MaxUpdatesPerFrame = 3;

  /// It takes its turn at the end of the current round. Null for a node that is taking turns already.
  Node StartUpdating(SteppedRoutine function);
  Node StartUpdating(const Node& node);
  void StopUpdating(const Node& node) { _ring.remove(node); }
  void PerformUpdates();

private:
  /// Whose turn is next comes first.
  std::list<Node> _ring;
};

/// Takes a routine in and out of an updater's turns, as its owner is enabled and disabled.
class StaggeredUpdaterHelper {
public:
  /// Null when the manager has no updater of that name.
  static std::unique_ptr<StaggeredUpdaterHelper> Create(const UpdateMgr& manager, const std::string& updaterName,
                                                        SteppedRoutine function, bool initiallyEnabled);

  StaggeredUpdaterHelper(const std::shared_ptr<StaggeredUpdater>& updater, SteppedRoutine function);
  StaggeredUpdaterHelper(const StaggeredUpdaterHelper&) = delete;
  StaggeredUpdaterHelper& operator=(const StaggeredUpdaterHelper&) = delete;
  ~StaggeredUpdaterHelper() { OnDisable(); }

  void OnEnable();
  void OnDisable();

private:
  std::weak_ptr<StaggeredUpdater> _updater;
  StaggeredUpdater::Node _updateNode;
};

}  // namespace vorlix
