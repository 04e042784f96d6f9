#include "debug/panel_pages/AppPages.h"

#include "debug/bug_reporter/IBugReporter.h"
#include "debug/panel_pages/DebugServices.h"
#include "modules/messaging/IMessagingService.h"
#include "ostrel/assets/IAssetLoadingService.h"
#include "ostrel/screens/IPopupService.h"
#include "platform/plugin/CallJava.h"
#include "platform/vendors/crash_reports/ForcedCrash.h"
#include "platform/vendors/debug_panel/DebugPanel.h"

namespace vorlix {

std::vector<DebugEntry> GenericPopupSROptions::MakeEntries() {
  constexpr const char* Category = "Generic Popup";
  return {
      DebugEntry::Button(Category, "Open popup with image", 0,
                         [] {
                           DebugService<IAssetLoadingService>().InstantiatePrefab(
                               "DefaultPlayer_front_avatar_ui", [](QQuickItem* avatar) {
                                 DebugService<IPopupService>().ShowContainerDialog("Title", "Message", "buttonText",
                                                                                   avatar);
                               });
                         }),
      DebugEntry::Button(Category, "Open popup with three butons", 0,
                         [] {
                           DebugService<IPopupService>().ShowThreeOptionsDialog("Title", "Message", "smallButton1",
                                                                                "greenButton", "smallButton2");
                         }),
  };
}

std::vector<DebugEntry> SwrveSROptions::MakeEntries() {
  constexpr const char* Category = "3rd party testing";
  const auto crash = [](const char* label, CrashKind kind) {
    return DebugEntry::Button(Category, label, 0, [kind] { ForceCrash(kind); });
  };
  return {
      DebugEntry::Button(Category, "Trigger IAM", 0,
                         [] {
                           DebugService<IMessagingService>().TriggerInappEvent("Debug.TriggerInAppMessage", {}, true,
                                                                               TriggerExecutionLocation::Any,
                                                                               TriggerEventExecution::Always, 0);
                         }),
      crash("Crash (Abort)", CrashKind::Abort),
      crash("Crash (AV)", CrashKind::AccessViolation),
      crash("Crash (FE)", CrashKind::FatalError),
      crash("Crash (PVF)", CrashKind::PureVirtualCall),
  };
}

std::vector<DebugEntry> BugReporterPage::MakeEntries() {
  constexpr const char* Category = "BUG REPORT";
  return {
      DebugEntry::Button(Category, "Send Bug Report", 0,
                         [this] {
                           auto& reporter = DebugService<IBugReporter>();
                           _panel.Hide();
                           reporter.Show();
                         }),
      DebugEntry::Switch(
          Category, "Log Android plugin native calls", 1, [] { return DebugService<CallJava>().LogCalls; },
          [](bool on) { DebugService<CallJava>().LogCalls = on; }),
  };
}

}  // namespace vorlix
