// Sends chat through the match, and keeps the switch and the muted players in the preferences.
#pragma once

#include "modules/chat/IChatService.h"
#include "modules/poker/IPokerService.h"
#include "modules/poker/PokerModel.h"
#include "ostrel/authentication/User.h"
#include "platform/storage/Preferences.h"

namespace vorlix {

// Carries the response of a failed send into the log; it is logged as handled, not thrown.
struct ChatSendMessageException : HandledException {
  explicit ChatSendMessageException(const std::string& response)
      : HandledException("Chat send message failed. Check response - " + response) {}
};

class ChatService final : public Feature, public IChatService {
public:
  ChatService(const std::string& preferenceKey, std::string mutedUsersKey, IPokerService& pokerService,
              PokerModel& pokerModel, IUserModel& userModel, Preferences& preferences);

  bool IsEnabled() const override { return _isEnabled; }
  void SetEnabled(bool enabled) override;
  // This is the live list, not a copy: muting and unmuting change what the caller sees, and
  // references to its entries do not outlast such a change.
  const std::vector<std::string>& MutedUsers() const override { return _mutedUsers; }
  void SendMessage(const std::string& message, Action complete) override;
  void MuteUser(const std::string& userId) override;
  void UnmuteUser(const std::string& userId) override;

private:
  // Joins the ids for storage and splits them again at start, so a new value would no longer
  // separate lists stored with the old one.
  static constexpr char ListSeparator = ';';

  void StoreMutedUsers();

  // Must stay declared before _mutedUsers, whose initializer reads the stored list with this key
  // after the constructor's parameter has been moved from.
  std::string _mutedUsersKey;
  IPokerService& _pokerService;
  PokerModel& _pokerModel;
  IUserModel& _userModel;
  Preferences& _preferences;
  // The constructor replaces this default with the stored switch.
  bool _isEnabled = true;
  std::vector<std::string> _mutedUsers;
};

}  // namespace vorlix
