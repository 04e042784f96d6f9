// Debug pages for the popups of the popup service and for the bug reporter.
#pragma once

#include "platform/vendors/debug_panel/DebugPage.h"

namespace vorlix {

class DebugPanel;

class GenericPopupSROptions final : public DebugPage {
public:
  GenericPopupSROptions() : DebugPage("Generic Popup") {}

protected:
  std::vector<DebugEntry> MakeEntries() override;
};

class BugReporterPage final : public DebugPage {
public:
  explicit BugReporterPage(DebugPanel& panel) : DebugPage("Bug Report"), _panel(panel) {}

protected:
  std::vector<DebugEntry> MakeEntries() override;

private:
  DebugPanel& _panel;
};

}  // namespace vorlix
