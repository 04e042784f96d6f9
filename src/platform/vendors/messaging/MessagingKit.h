// The marketing-messaging kit: a player's identity, named events, in-app messages with buttons, opened pushes.
//
// This is a local stand-in for the outside service. Its campaigns come from a file:
//   [{"id": 101, "event": "dashboard.primary.ready.1", "oncePerPlayer": true, "title": "...", "body": "...",
//     "buttons": [{"label": "Shop now", "action": "{\"Type\":\"OpenStore\",\"Value\":\"chip\"}"},
//                 {"label": "Later"}]}]
// A button without an action dismisses its message.
#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/runtime/Callback.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/Json.h"

namespace vorlix {

class InAppMessageSheetView;
class Preferences;
class Scene;

struct MessagingCampaign {
  struct Button {
    std::string Label;
    /// Handed to the custom-button listener; empty for a plain dismiss.
    std::string Action;
  };

  int Id = 0;
  std::string EventName;
  bool OncePerPlayer = false;
  std::string Title;
  std::string Body;
  std::vector<Button> Buttons;
};

struct MessagingConfig {
  bool PushEnabled = false;
  Callback<const Json&> PushOpened;
  bool InAppMessagesEnabled = false;
  Callback<const MessagingCampaign&> MessageShown;
  Callback<const MessagingCampaign&> MessageDismissed;
  Callback<const std::string&> CustomButtonPressed;
  Action ResourcesUpdated;
};

class IMessagingKit {
public:
  virtual ~IMessagingKit() = default;

  /// Forgets the configuration and the session.
  virtual void ResetInstance() = 0;
  virtual void Initialize(int appId, const std::string& apiKey, MessagingConfig config) = 0;
  virtual void Identify(const std::string& userId, Action onSuccess, Callback<const std::string&> onError) = 0;
  virtual void EndSession() = 0;
  virtual void Destroy() = 0;
  virtual bool Initialized() const = 0;
  virtual bool Destroyed() const = 0;

  virtual bool IsMessageShowing() const = 0;
  /// Whether some campaign would show a message for the event now.
  virtual bool CanTrigger(const std::string& eventName, const std::map<std::string, std::string>& payload) const = 0;
  virtual bool AssetsReady() const = 0;
  /// Run once per check while waiting on the campaigns.
  virtual void Update() = 0;
  virtual void SendEvent(const std::string& eventName, const std::map<std::string, std::string>& payload) = 0;
};

/// Shows a campaign's message on a sheet made of `sheetTemplate`, whose root is an `InAppMessageSheetView`; without a
/// template it only raises `MessageChanged`, and `PressButton` answers for the player.
class LocalMessagingKit final : public IMessagingKit {
public:
  /// `campaignsFile` may be missing: then there are no campaigns. What each player has seen is kept in `preferences`.
  LocalMessagingKit(std::string campaignsFile, std::string sheetTemplate, Scene& scene, Preferences& preferences);
  ~LocalMessagingKit() override;

  void ResetInstance() override;
  void Initialize(int appId, const std::string& apiKey, MessagingConfig config) override;
  void Identify(const std::string& userId, Action onSuccess, Callback<const std::string&> onError) override;
  void EndSession() override;
  void Destroy() override;
  bool Initialized() const override { return _initialized; }
  bool Destroyed() const override { return _destroyed; }
  bool IsMessageShowing() const override { return _showing != nullptr; }
  bool CanTrigger(const std::string& eventName, const std::map<std::string, std::string>& payload) const override;
  bool AssetsReady() const override { return !_resourcesPending; }
  void Update() override;
  void SendEvent(const std::string& eventName, const std::map<std::string, std::string>& payload) override;

  /// Null while no message shows.
  const MessagingCampaign* Message() const { return _showing; }
  void PressButton(std::size_t index);
  /// As a player opens a notification: `payload` is its custom data. Before set-up it waits for the first listener.
  void OpenPush(const Json& payload);
  const std::vector<MessagingCampaign>& Campaigns() const { return _campaigns; }

  Event<> MessageChanged;

private:
  const MessagingCampaign* FindCampaign(const std::string& eventName) const;
  std::string SeenKey() const { return "messaging.seen." + _userId; }

  void CloseSheet();

  std::vector<MessagingCampaign> _campaigns;
  std::string _sheetTemplate;
  Scene& _scene;
  Preferences& _preferences;
  MessagingConfig _config;
  std::string _userId;
  bool _initialized = false;
  bool _destroyed = false;
  bool _resourcesPending = false;
  const MessagingCampaign* _showing = nullptr;
  std::optional<Json> _launchPush;
  InAppMessageSheetView* _sheet = nullptr;
  Lifetime _lifetime;
};

}  // namespace vorlix
