#include "debug/panel_pages/DebugPages.h"

#include "debug/panel_pages/AccountPages.h"
#include "debug/panel_pages/AppPages.h"
#include "debug/panel_pages/FeaturePages.h"
#include "debug/panel_pages/PokerPages.h"
#include "platform/vendors/debug_panel/DebugPanel.h"

namespace vorlix {

void RegisterDebugPages(DebugPanel& panel) {
  panel.AddPage(std::make_shared<BalanceSROptions>());
  panel.AddPage(std::make_shared<CredentialsSROptions>());
  panel.AddPage(std::make_shared<ProgressionsSROptions>());
  panel.AddPage(std::make_shared<LegacySROptions>());
  panel.AddPage(std::make_shared<DeepLinkSROptions>());
  panel.AddPage(std::make_shared<GenericPopupSROptions>());
  panel.AddPage(std::make_shared<GigsSROptions>());
  panel.AddPage(std::make_shared<LeaderboardSROptions>());
  panel.AddPage(std::make_shared<PokerRoomSROptions>(panel));
  panel.AddPage(std::make_shared<NakamaSROptions>());
  panel.AddPage(std::make_shared<SwrveSROptions>());
  panel.AddPage(std::make_shared<BugReporterPage>(panel));
}

}  // namespace vorlix
