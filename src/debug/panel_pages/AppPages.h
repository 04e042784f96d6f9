// Debug pages for the popups of the popup service, the marketing messages and the bug reporter.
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

/// Shows the test in-app message, and crashes the game on purpose in each of the ways crash reports tell apart.
class SwrveSROptions final : public DebugPage {
public:
  SwrveSROptions() : DebugPage("Messaging") {}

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
