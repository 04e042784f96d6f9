/*
 * Plays marketing campaigns from a local file to the identified player. Initialize supplies the
 * listeners and Identify the player; from then on SendEvent looks up a campaign with FindCampaign,
 * remembers it as the one showing and, given a template, puts up a sheet whose answer comes back
 * through PressButton to the listeners. One message shows at a time, and `_showing` points into
 * `_campaigns`, which stays unchanged after construction. What a player has seen is kept in the
 * preferences under a key per user id.
 */
#include "platform/vendors/messaging/MessagingKit.h"

#include <fstream>

#include "platform/runtime/Console.h"
#include "platform/runtime/Text.h"
#include "platform/scene/Scene.h"
#include "platform/storage/Preferences.h"
#include "platform/vendors/messaging/view/InAppMessageSheetView.h"

namespace vorlix {
namespace {

// A missing file gives an empty list, but malformed JSON or an entry without an id, an event or a
// button's label throws, out of the kit's constructor too.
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

LocalMessagingKit::LocalMessagingKit(std::string campaignsFile, std::string sheetTemplate, Scene& scene,
                                     Preferences& preferences)
    : _campaigns(ReadCampaigns(campaignsFile)),
      _sheetTemplate(std::move(sheetTemplate)),
      _scene(scene),
      _preferences(preferences) {}

LocalMessagingKit::~LocalMessagingKit() {
  CloseSheet();
}

void LocalMessagingKit::CloseSheet() {
  if (auto* sheet = std::exchange(_sheet, nullptr)) sheet->Close();
}

// Puts the message away silently: neither MessageChanged nor MessageDismissed is raised. A push
// kept in `_launchPush` survives for the next Initialize.
void LocalMessagingKit::ResetInstance() {
  _config = {};
  _userId.clear();
  _initialized = _destroyed = _resourcesPending = false;
  _showing = nullptr;
  CloseSheet();
}

void LocalMessagingKit::Initialize(int, const std::string&, MessagingConfig config) {
  _config = std::move(config);
  // Set before the kept push is opened, or OpenPush would only store it again.
  _initialized = true;
  _destroyed = false;
  // A notification that launched the app reaches the first listener.
  if (std::optional<Json> push = std::exchange(_launchPush, std::nullopt)) OpenPush(*push);
}

void LocalMessagingKit::Identify(const std::string& userId, Action onSuccess, Callback<const std::string&> onError) {
  if (userId.empty()) return Call(onError, std::string("No user id"));
  _userId = userId;
  Call(onSuccess);
  // The campaigns of a new user arrive a frame later, as if from the service.
  _resourcesPending = true;
  _scene.Loop().Post(_lifetime.Guard([this] {
    // EndSession or Destroy may have run since the post.
    if (_initialized && !_userId.empty()) Call(_config.ResourcesUpdated);
  }));
}

void LocalMessagingKit::Update() {
  _resourcesPending = false;
}

void LocalMessagingKit::EndSession() {
  // The index past the last button counts as a dismissal.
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
    // The stored list is split, so ids are compared whole: 10 is not taken as seen because of 101.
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
    // With "101" stored, campaign 205 makes it "101,205". FindCampaign has already passed over
    // seen ids, so none is added twice.
    _preferences.SetString(SeenKey(), seen + (seen.empty() ? "" : ",") + std::to_string(campaign->Id));
  }
  _showing = campaign;
  if (!_sheetTemplate.empty()) {
    _sheet = &_scene.Instantiate<InAppMessageSheetView>(_sheetTemplate);
    std::vector<std::string> labels;
    for (const MessagingCampaign::Button& button : campaign->Buttons) labels.push_back(button.Label);
    _sheet->Show(campaign->Title, campaign->Body, labels, _lifetime.Guard([this](std::size_t index) {
      // The pressed sheet destroys itself, so it is forgotten first and PressButton does not close
      // it again.
      _sheet = nullptr;
      PressButton(index);
    }));
  }
  MessageChanged.Raise();
  Call(_config.MessageShown, *campaign);
}

void LocalMessagingKit::PressButton(std::size_t index) {
  // Cleared before any listener runs, so a second press does nothing and a listener may already
  // send an event that shows the next message.
  const MessagingCampaign* campaign = std::exchange(_showing, nullptr);
  if (!campaign) return;
  CloseSheet();
  MessageChanged.Raise();
  // With two buttons, index 2 reports a dismissal, as does a button without an action.
  if (index < campaign->Buttons.size() && !campaign->Buttons[index].Action.empty()) {
    Call(_config.CustomButtonPressed, campaign->Buttons[index].Action);
  } else {
    Call(_config.MessageDismissed, *campaign);
  }
}

void LocalMessagingKit::OpenPush(const Json& payload) {
  if (!_initialized) {
    // Only the latest push is kept.
    _launchPush = payload;
  } else if (_config.PushEnabled) {
    Call(_config.PushOpened, payload);
  }
}

}  // namespace vorlix
