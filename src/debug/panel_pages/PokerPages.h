// Debug pages for the poker room (time machine, rigged matches, the table's stack) and the match server's connection.
#pragma once

#include "platform/vendors/debug_panel/DebugPage.h"

namespace vorlix {

class DebugPanel;

class PokerRoomSROptions final : public DebugPage {
public:
  explicit PokerRoomSROptions(DebugPanel& panel) : DebugPage("Poker Room"), _panel(panel) {}

  void CopyStatesToClipboard();
  void PasteFromClipboardAndReplay();
  void OpenDebugPanel();

protected:
  std::vector<DebugEntry> MakeEntries() override;

private:
  DebugPanel& _panel;
};

class NakamaSROptions final : public DebugPage {
public:
  /// Not JSON, on purpose: the poker service must drop it without changing the table.
  static constexpr const char* FakeMatchState = "MyNotValidJSON{}{{{{23321////";

  NakamaSROptions() : DebugPage("Nakama") {}

  std::string OverrideIp;
  std::string MatchId;

protected:
  std::vector<DebugEntry> MakeEntries() override;
};

}  // namespace vorlix
