/*
 * Keeps the chat switch and the muted list in memory and writes changes straight to the
 * preferences, from which the constructor restores both at the next start. Sending goes through
 * the poker service, and only while chat is usable and the poker model holds a state to take the
 * seat from. The switch's preference key is also the feature key given to the base class.
 */
#include "modules/chat/internal/ChatService.h"

#include <fmt/ranges.h>

#include "platform/runtime/Text.h"

namespace vorlix {

ChatService::ChatService(const std::string& preferenceKey, std::string mutedUsersKey, IPokerService& pokerService,
                         PokerModel& pokerModel, IUserModel& userModel, Preferences& preferences)
    : Feature(preferenceKey),
      _mutedUsersKey(std::move(mutedUsersKey)),
      _pokerService(pokerService),
      _pokerModel(pokerModel),
      _userModel(userModel),
      _preferences(preferences),
      _mutedUsers(text::Split(preferences.GetString(_mutedUsersKey), ListSeparator)) {
  // Splitting can leave empty entries, which are no ids: ";u1;;u2;" must come out as u1 and u2.
  std::erase(_mutedUsers, "");
  // Going through the setter also writes the result back, so a missing key is stored as 1.
  SetEnabled(preferences.GetInt(preferenceKey, 1) == 1);
}

void ChatService::SetEnabled(bool enabled) {
  _isEnabled = enabled;
  _preferences.SetInt(IsActiveKey(), enabled ? 1 : 0);
  _preferences.Save();
}

void ChatService::SendMessage(const std::string& message, Action complete) {
  OrlundLog::LeaveBreadcrumbTrail();
  const GameStatePtr& state = _pokerModel.State();
  // An early return calls neither the completion nor the failure handler.
  if (!IsUsable() || !state) return;
  _pokerService.SendChatMessage(
      message, state->seat, _userModel.User().Id(), std::move(complete),
      [](const std::string& response) { OrlundLog::LogHandledException(ChatSendMessageException(response)); });
}

void ChatService::MuteUser(const std::string& userId) {
  OrlundLog::LeaveBreadcrumbTrail();
  if (userId.empty() || IsMuted(userId)) return;
  _mutedUsers.push_back(userId);
  StoreMutedUsers();
}

void ChatService::UnmuteUser(const std::string& userId) {
  OrlundLog::LeaveBreadcrumbTrail();
  if (userId.empty()) return;
  std::erase(_mutedUsers, std::string(userId));  // a copy, because the id may be one of the list's own
  StoreMutedUsers();
}

void ChatService::StoreMutedUsers() {
  _preferences.SetString(_mutedUsersKey, fmt::to_string(fmt::join(_mutedUsers, std::string(1, ListSeparator))));
  _preferences.Save();
}

}  // namespace vorlix
