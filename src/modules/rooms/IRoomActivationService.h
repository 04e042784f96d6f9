// Which room has been asked for, and how far it has come.
#pragma once

#include <map>
#include <string>

#include "ostrel/utils/Payload.h"
#include "platform/runtime/EnumNames.h"
#include "platform/runtime/Event.h"

class QQuickItem;

namespace vorlix {

enum class RoomActivationState { NotRequested, Loading, Instantiated, Started, Idle, Playing };

constexpr auto NamesOf(RoomActivationState) {
  return std::array{"NotRequested", "Loading", "Instantiated", "Started", "Idle", "Playing"};
}

class IRoomActivationModel {
public:
  static constexpr char DashboardLocationId[] = "dashboard";

  virtual ~IRoomActivationModel() = default;

  virtual const std::string& RoomId() const = 0;
  virtual RoomActivationState State() const = 0;
  bool IsInRoom() const { return State() != RoomActivationState::NotRequested; }
  std::string CurrentLocation() const { return IsInRoom() ? RoomId() : DashboardLocationId; }
  /// Null for a room without any.
  virtual const Payload* TryGetRoomMetadata(const std::string& roomId) const = 0;

  Event<RoomActivationState> StateChanged;
};

class IRoomActivationService {
public:
  virtual ~IRoomActivationService() = default;

  /// An empty location means the current one.
  virtual void LoadRoom(std::string roomId, std::string location, const std::string& trigger, Payload payload = {}) = 0;
  virtual void UpdateRoomActivateState(RoomActivationState state) = 0;
  /// A second instance is refused with a `std::logic_error`.
  virtual void RegisterRoomInstance(QQuickItem& room) = 0;
  virtual void DisposeRoomInstance() = 0;
  virtual void SetRoomsMetadata(std::map<std::string, Payload> metadata) = 0;
};

}  // namespace vorlix
