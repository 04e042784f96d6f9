// Sends the player from the forced-upgrade popup to the game's page in the store.
#pragma once

#include "modules/force_upgrade/view/ForceUpgradePromptView.h"
#include "ostrel/logging/OrlundLog.h"
#include "platform/device/IDevice.h"
#include "platform/runtime/Application.h"

namespace vorlix {

// The user flow runs from the view's registration to a click on the store button.
class ForceUpgradePromptPresenter final : public Presenter<ForceUpgradePromptView> {
public:
  explicit ForceUpgradePromptPresenter(IDevice& device) : _device(device) {}

  void RegisterView(ForceUpgradePromptView& view) override {
    Presenter::RegisterView(view);
    // Nothing here closes the popup, so the player finds it again on coming back from the store.
    _subscriptions += view.OpenStoreClicked.Subscribe([this] {
      OrlundLog::EndUserFlow(Flow);
      _device.OpenUrl(fmt::format("market://details?id={}", Application::Identifier));
    });
    OrlundLog::BeginUserFlow(Flow);
  }

private:
  static constexpr CrashAnalyticsFlow Flow{"FORCE_UPGRADE"};

  IDevice& _device;
};

}  // namespace vorlix
