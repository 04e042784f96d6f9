/*
 * Follows a room from request to exit. LoadRoom notes the time and the id, informs analytics and
 * fires the orchestrator's trigger; later calls move the state, and real changes are announced
 * through StateChanged. Loading time is counted from the latest LoadRoom, so that call has to come
 * before Started for the figure to mean anything.
 */
#include "modules/rooms/internal/RoomActivationService.h"

#include "ostrel/logging/OrlundLog.h"

namespace vorlix {

const Payload* RoomActivationService::TryGetRoomMetadata(const std::string& roomId) const {
  const auto found = _metadata.find(roomId);
  return found == _metadata.end() ? nullptr : &found->second;
}

void RoomActivationService::LoadRoom(std::string roomId, std::string location, const std::string& trigger,
                                     Payload payload) {
  _requestedAt = _clock.RealTime();
  // Must precede the change of _roomId, which CurrentLocation reads: going from room "a" to room
  // "b" with no location given reports "a".
  if (location.empty()) location = CurrentLocation();
  _roomId = std::move(roomId);
  // The payload is copied here because the trigger below takes the original by move.
  _analytics.SetCommonData(_roomId, location, trigger, EventGroup(), payload);
  _analytics.FireRoomRequested();
  _orchestrator.Fire(_loadRoomTrigger, std::move(location), _roomId, std::move(payload));
}

// Looks up _roomId, so LoadRoom sets that first; a room without metadata, or whose metadata has no
// type, falls into the "TEXAS" group.
std::string RoomActivationService::EventGroup() const {
  const Payload* const metadata = TryGetRoomMetadata(_roomId);
  const PayloadValue* const type = metadata ? metadata->Find("type") : nullptr;
  return type ? type->ToString() : "TEXAS";
}

void RoomActivationService::UpdateRoomActivateState(RoomActivationState state) {
  // Runs before the check for a repeated state, so a second Started measures and stores the time
  // again without raising the event.
  if (state == RoomActivationState::Started) MeasureLoadingTime();
  if (std::exchange(_state, state) == state) return;

  if (state == RoomActivationState::NotRequested) _analytics.FireRoomExited();
  if (state == RoomActivationState::Started)
    _analytics.FireRoomStarted(static_cast<int>(WholeMilliseconds(_loadingTime)));
  StateChanged.Raise(state);
}

void RoomActivationService::MeasureLoadingTime() {
  _loadingTime = _clock.RealTime() - _requestedAt;
  const auto seconds = static_cast<float>(_loadingTime.count());
  _preferences.SetFloat(_roomId + "_LastLoadingMs", seconds);  // seconds, whatever the key says
  _preferences.Save();
  OrlundLog::LogDebug("ROOM ({0}) LOADING TIME {1}s", _roomId, seconds);
}

void RoomActivationService::RegisterRoomInstance(QQuickItem& room) {
  if (_instance) throw std::logic_error("Trying to register room instance when already an instance registered");
  _instance = &room;
  UpdateRoomActivateState(RoomActivationState::Instantiated);
}

void RoomActivationService::DisposeRoomInstance() {
  _scene.Destroy(_instance);
  _instance.clear();
}

}  // namespace vorlix
