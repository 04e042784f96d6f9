#include "platform/vendors/messaging/MessagingKit.h"

#include <fstream>

#include "platform/runtime/Console.h"
#include "platform/runtime/Text.h"
#include "platform/storage/Preferences.h"

namespace vorlix {
namespace {

std::vector<MessagingCampaign> ReadCampaigns(const std::string& file) {
  std::vector<MessagingCampaign> campaigns;
  std::ifstream stream(file);
  if (!stream) return campaigns;
  for (const Json& entry : Json::parse(stream)) {
    MessagingCampaign& campaign = campaigns.emplace_back(MessagingCampaign{
        .Id = entry.at("id").get<int>(),
        .EventName = entry.at("event").get<std::string>(),
        .OncePerPlayer = entry.value("oncePerPlayer", false),
        .Title = entry.value("title", ""),
        .Body = entry.value("body", ""),
    });
    for (const Json& button : entry.value("buttons", Json::array())) {
      campaign.Buttons.push_back({button.at("label").get<std::string>(), button.value("action", "")});
    }
  }
  return campaigns;
}

}  // namespace

LocalMessagingKit::LocalMessagingKit(std::string campaignsFile, Preferences& preferences)
    : _campaigns(ReadCampaigns(campaignsFile)), _preferences(preferences) {}

void LocalMessagingKit::ResetInstance() {
  _config = {};
  _userId.clear();
  _initialized = _destroyed = _resourcesPending = false;
  _showing = nullptr;
}

void LocalMessagingKit::Initialize(int, const std::string&, MessagingConfig config) {
  _config = std::move(config);
  _initialized = true;
  _destroyed = false;
  // A notification that launched the app reaches the first listener.
  if (std::optional<Json> push = std::exchange(_launchPush, std::nullopt)) OpenPush(*push);
}

void LocalMessagingKit::Identify(const std::string& userId, Action onSuccess, Callback<const std::string&> onError) {
  if (userId.empty()) return Call(onError, std::string("No user id"));
  _userId = userId;
  Call(onSuccess);
  // The campaigns of a new user are on their way; they are ready on the next update.
  _resourcesPending = true;
}

void LocalMessagingKit::Update() {
  if (std::exchange(_resourcesPending, false)) Call(_config.ResourcesUpdated);
}

void LocalMessagingKit::EndSession() {
  if (_showing) PressButton(_showing->Buttons.size());
  _userId.clear();
}

void LocalMessagingKit::Destroy() {
  _initialized = false;
  _destroyed = true;
  _config = {};
}

const MessagingCampaign* LocalMessagingKit::FindCampaign(const std::string& eventName) const {
  if (!_initialized || !_config.InAppMessagesEnabled || _userId.empty()) return nullptr;
  const std::vector<std::string> seen = text::Split(_preferences.GetString(SeenKey()), ',');
  for (const MessagingCampaign& campaign : _campaigns) {
    if (campaign.EventName != eventName) continue;
    if (campaign.OncePerPlayer && std::ranges::find(seen, std::to_string(campaign.Id)) != seen.end()) continue;
    return &campaign;
  }
  return nullptr;
}

bool LocalMessagingKit::CanTrigger(const std::string& eventName, const std::map<std::string, std::string>&) const {
  return FindCampaign(eventName) != nullptr;
}

void LocalMessagingKit::SendEvent(const std::string& eventName, const std::map<std::string, std::string>&) {
  const MessagingCampaign* campaign = FindCampaign(eventName);
  if (!campaign || _showing) return;
  if (campaign->OncePerPlayer) {
    std::string seen = _preferences.GetString(SeenKey());
    _preferences.SetString(SeenKey(), seen + (seen.empty() ? "" : ",") + std::to_string(campaign->Id));
  }
  _showing = campaign;
  MessageChanged.Raise();
  Call(_config.MessageShown, *campaign);
}

void LocalMessagingKit::PressButton(std::size_t index) {
  const MessagingCampaign* campaign = std::exchange(_showing, nullptr);
  if (!campaign) return;
  MessageChanged.Raise();
  if (index < campaign->Buttons.size() && !campaign->Buttons[index].Action.empty()) {
    Call(_config.CustomButtonPressed, campaign->Buttons[index].Action);
  } else {
    Call(_config.MessageDismissed, *campaign);
  }
}

void LocalMessagingKit::OpenPush(const Json& payload) {
  if (!_initialized) {
    _launchPush = payload;
  } else if (_config.PushEnabled) {
    Call(_config.PushOpened, payload);
  }
}

}  // namespace vorlix
