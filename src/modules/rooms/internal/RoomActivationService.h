// Holds the room's activation state and its instance, and times its loading.
#pragma once

#include "modules/rooms/IRoomActivationService.h"
#include "modules/rooms/IRoomAnalyticsService.h"
#include "ostrel/orchestration/IOrchestrator.h"
#include "platform/runtime/Clock.h"
#include "platform/scene/Scene.h"
#include "platform/storage/Preferences.h"

namespace vorlix {

// Serves both interfaces from the same fields, so what is changed through the service is at once
// what the model reports. The constructor's references are kept and must outlive this object.
class RoomActivationService final : public IRoomActivationModel, public IRoomActivationService {
public:
  RoomActivationService(std::string loadRoomTrigger, IOrchestrator& orchestrator, IRoomAnalyticsService& analytics,
                        IClock& clock, Preferences& preferences, Scene& scene)
      : _loadRoomTrigger(std::move(loadRoomTrigger)),
        _orchestrator(orchestrator),
        _analytics(analytics),
        _clock(clock),
        _preferences(preferences),
        _scene(scene) {}

  const std::string& RoomId() const override { return _roomId; }
  RoomActivationState State() const override { return _state; }
  // The pointer leads into _metadata and is no longer valid once SetRoomsMetadata replaces the
  // map.
  const Payload* TryGetRoomMetadata(const std::string& roomId) const override;

  void LoadRoom(std::string roomId, std::string location, const std::string& trigger, Payload payload) override;
  void UpdateRoomActivateState(RoomActivationState state) override;
  void RegisterRoomInstance(QQuickItem& room) override;
  void DisposeRoomInstance() override;
  // Replaces the whole map instead of merging, so a room left out of the new one has no metadata
  // afterwards.
  void SetRoomsMetadata(std::map<std::string, Payload> metadata) override { _metadata = std::move(metadata); }

private:
  std::string EventGroup() const;
  void MeasureLoadingTime();

  std::string _loadRoomTrigger;
  IOrchestrator& _orchestrator;
  IRoomAnalyticsService& _analytics;
  IClock& _clock;
  Preferences& _preferences;
  Scene& _scene;

  // Empty until the first LoadRoom and kept after the room is left; whether a room is active
  // depends on _state.
  std::string _roomId;
  RoomActivationState _state = RoomActivationState::NotRequested;
  // Has to be empty before another room can register.
  ObjectRef _instance;
  Seconds _requestedAt{};
  // Set just before analytics reads it in milliseconds: 2.5 seconds are reported as 2500.
  Seconds _loadingTime{};
  std::map<std::string, Payload> _metadata;
};

}  // namespace vorlix
