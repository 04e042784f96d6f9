// The tasks with which a sequence loads the requested room, follows its state, and lets it go again.
#pragma once

#include "modules/rooms/IRoomActivationService.h"
#include "ostrel/assets/IAssetLoadingService.h"
#include "ostrel/logging/OrlundLog.h"
#include "ostrel/orchestration/AbstractTask.h"
#include "ostrel/screen_model/IScreenModel.h"
#include "ostrel/screens/IPopupService.h"
#include "ostrel/screens/IScreenManager.h"

namespace vorlix {

namespace RoomBundleFileSufix {
// Used for both the bundle id and the prefab id of a room, so changing it here changes both names.
inline constexpr char ROOM[] = "_room";
}

// Built in OnError and handed to the log, not thrown; the loader's own error text ends the
// message.
struct LoadRoomAssetsTaskException : HandledException {
  explicit LoadRoomAssetsTaskException(const std::string& error)
      : HandledException("Load room assets failed. Error: " + error) {}
};

// Logged when a wait is aborted, which then completes like any other.
struct WaitForRoomStateTaskException : HandledException {};

/// A task on one of the requested room's bundles.
class RoomAssetsTask : public TimedAbstractTask {
public:
  RoomAssetsTask(IRoomActivationModel& model, IAssetLoadingService& assets) : _assets(assets), _model(model) {}

protected:
  // The part that follows the room id; BundleId joins the two without adding a separator, so the
  // suffix brings its own underscore.
  virtual std::string GetBundleSufix() const = 0;
  // Built afresh on each call from the model's current room id, so a new room request changes the
  // answer.
  std::string BundleId() const;

  IAssetLoadingService& _assets;

private:
  // Private, so derived tasks get at the room id through BundleId.
  IRoomActivationModel& _model;
};

// Completes on success or on Abort. A failed download leaves the task open while a dialog asks the
// player: RETRY runs Execute again, CANCEL passes the abort to another object.
class LoadRoomAssetsBaseTask : public RoomAssetsTask, public IAbortable {
public:
  /// Giving up on a failed download aborts `abortOnFailure`.
  LoadRoomAssetsBaseTask(IAbortable& abortOnFailure, IRoomActivationModel& model, IAssetLoadingService& assets,
                         IPopupService& popups)
      : RoomAssetsTask(model, assets), _abortOnFailure(abortOnFailure), _popups(popups) {}

  void Execute() override;
  // Marks the task complete and does not itself ask the asset service to stop the download.
  void Abort() override { Complete(); }

protected:
  // An override takes over the retry dialog, and with it the duty to retry, complete or abort;
  // otherwise the task stays open.
  virtual void OnError(const std::string& error);

private:
  // Held by reference, so it must outlive this task.
  IAbortable& _abortOnFailure;
  IPopupService& _popups;
};

class LoadRoomAssetsTask final : public LoadRoomAssetsBaseTask {
public:
  using LoadRoomAssetsBaseTask::LoadRoomAssetsBaseTask;

private:
  std::string GetBundleSufix() const override { return RoomBundleFileSufix::ROOM; }
};

// Takes the bundle's name from the room id at the time it runs, so it belongs before the next room
// request, which would make it name the new room's bundle.
class UnloadRoomAssetsBaseTask : public RoomAssetsTask {
public:
  using RoomAssetsTask::RoomAssetsTask;

  void Execute() override;
};

class UnloadRoomAssetsTask final : public UnloadRoomAssetsBaseTask {
public:
  using UnloadRoomAssetsBaseTask::UnloadRoomAssetsBaseTask;

private:
  std::string GetBundleSufix() const override { return RoomBundleFileSufix::ROOM; }
};

/// A room that arrives after an abort is destroyed.
class InstantiateRoomTask final : public TimedAbstractTask, public IAbortable {
public:
  InstantiateRoomTask(IRoomActivationModel& model, IRoomActivationService& service, IAssetLoadingService& assets,
                      IScreenModel& screenModel, IScreenManager& screenManager)
      : _model(model), _service(service), _assets(assets), _screenModel(screenModel), _screenManager(screenManager) {}

  void Execute() override;
  void Abort() override;

private:
  // Destroys the room after an abort, else passes it to the activation service, which keeps it
  // until disposal.
  void OnInstantiated(QQuickItem& room);

  IRoomActivationModel& _model;
  IRoomActivationService& _service;
  IAssetLoadingService& _assets;
  IScreenModel& _screenModel;
  IScreenManager& _screenManager;
  // Cleared at the start of each Execute, so that a task run again after an abort accepts its
  // room.
  bool _aborted = false;
};

// Waits for exactly the given state, not for that state or a later one: a wait for Started is not
// met by a change to Idle.
class WaitForRoomStateTask final : public TimedAbstractTask, public IAbortable {
public:
  WaitForRoomStateTask(RoomActivationState state, IRoomActivationModel& model) : _state(state), _model(model) {}

  void Execute() override;
  void Abort() override;

private:
  RoomActivationState _state;
  IRoomActivationModel& _model;
};

// Completes right after the update call, without waiting for work that the change sets off
// elsewhere.
class ChangeRoomActivationStateTask final : public TimedAbstractTask {
public:
  ChangeRoomActivationStateTask(RoomActivationState newState, IRoomActivationService& service)
      : _newState(newState), _service(service) {}

  void Execute() override;

private:
  RoomActivationState _newState;
  IRoomActivationService& _service;
};

// Removes the instance but leaves the activation state alone; returning to NotRequested takes a
// state change of its own.
class DisposeRoomInstanceTask final : public TimedAbstractTask {
public:
  explicit DisposeRoomInstanceTask(IRoomActivationService& service) : _service(service) {}

  void Execute() override;

private:
  IRoomActivationService& _service;
};

}  // namespace vorlix
