/*
 * Carries out the steps of a room's life as tasks: load its bundle, create the room, set or await
 * its state, dispose of it and unload. Each Execute starts with the timed base call and works
 * through the services it was given. The load, the creation and the wait may finish later, in
 * callbacks, while the other steps complete within Execute.
 */
#include "modules/rooms/RoomTasks.h"

#include "platform/runtime/Text.h"

namespace vorlix {

std::string RoomAssetsTask::BundleId() const {
  // Only the room id is lower-cased: "RoomA" with the suffix "_room" gives "rooma_room".
  return text::ToLower(_model.RoomId()) + GetBundleSufix();
}

void LoadRoomAssetsBaseTask::Execute() {
  TimedAbstractTask::Execute();
  // The callback keeps its own copy of the id, so the log names the bundle that was asked for.
  const std::string id = BundleId();
  OrlundLog::LeaveBreadcrumbTrail(id);
  const auto loaded = [this, id] {
    Complete();
    OrlundLog::LogDebug("Bundle {0} loaded in {1} ms", id, LastExecutionMiliseconds());
  };
  _assets.LoadBundle(id, _run.Guard(loaded), _run.Guard([this](const std::string& error) { OnError(error); }));
}

void LoadRoomAssetsBaseTask::OnError(const std::string& error) {
  OrlundLog::LogHandledException(LoadRoomAssetsTaskException(error));
  _popups.ShowYesNoDialog("We hit a snag!", "We're experiencing troubles downloading some assets", "RETRY", "CANCEL",
                          _run.Guard([this] { Execute(); }), _run.Guard([this] { _abortOnFailure.Abort(); }));
}

void UnloadRoomAssetsBaseTask::Execute() {
  TimedAbstractTask::Execute();
  OrlundLog::LeaveBreadcrumbTrail(BundleId());
  _assets.UnloadBundle(BundleId(), true);
  Complete();
}

void InstantiateRoomTask::Execute() {
  TimedAbstractTask::Execute();
  // Unlike the bundle id, this keeps the case of the room id.
  const std::string id = _model.RoomId() + RoomBundleFileSufix::ROOM;
  OrlundLog::LeaveBreadcrumbTrail(id);
  _aborted = false;
  // Tied to _lifetime and not to _run, since OnInstantiated is also needed after an abort, to
  // destroy the late room.
  _assets.InstantiatePrefab(id, _screenModel.CurrentScreenTransform(),
                            _lifetime.Guard([this](QQuickItem* room) { OnInstantiated(*room); }));
}

void InstantiateRoomTask::OnInstantiated(QQuickItem& room) {
  if (_aborted) return _assets.DestroyInstance(&room);
  _screenManager.AssignWorldCamera(&room, false);
  // Registering moves the state to Instantiated, so the camera is assigned before listeners hear
  // of the room.
  _service.RegisterRoomInstance(room);
  Complete();
}

void InstantiateRoomTask::Abort() {
  _aborted = true;
  Complete();
}

void WaitForRoomStateTask::Execute() {
  TimedAbstractTask::Execute();
  OrlundLog::LeaveBreadcrumbTrail();
  // The event is raised on changes only, so waiting for a state already reached would never end.
  if (_model.State() == _state) return Complete();
  _runSubscriptions += _model.StateChanged.Subscribe([this](RoomActivationState state) {
    if (state == _state) Complete();
  });
}

void WaitForRoomStateTask::Abort() {
  OrlundLog::LogHandledException(WaitForRoomStateTaskException());
  Complete();
}

void ChangeRoomActivationStateTask::Execute() {
  TimedAbstractTask::Execute();
  OrlundLog::LeaveBreadcrumbTrail(NameOf(_newState));
  _service.UpdateRoomActivateState(_newState);
  Complete();
}

void DisposeRoomInstanceTask::Execute() {
  TimedAbstractTask::Execute();
  OrlundLog::LeaveBreadcrumbTrail();
  _service.DisposeRoomInstance();
  Complete();
}

}  // namespace vorlix
