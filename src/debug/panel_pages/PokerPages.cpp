/*
 * Builds the panel entries that steer a poker match and the match server's connection. The entries
 * hold small lambdas that look up their service when they are used, not when the list is made.
 * Settings for rigged matches go straight into the debug record that PokerModel shares, while the
 * typed address and match id stay in the page until a button passes them on.
 */
#include "debug/panel_pages/PokerPages.h"

#include "debug/panel_pages/DebugServices.h"
#include "debug/time_machine/PokerTimeMachine.h"
#include "modules/poker/IPokerService.h"
#include "modules/poker/NakamaService.h"
#include "modules/poker/PokerModel.h"
#include "modules/poker/PokerProductsModel.h"
#include "modules/poker/VerboseLog.h"
#include "platform/device/IDevice.h"
#include "platform/scene/Scene.h"
#include "platform/vendors/debug_panel/DebugPanel.h"

namespace vorlix {
namespace {

/// An unset value shows as -1; -1 entered is kept as a set value.
DebugEntry OptionalNumber(const char* label, std::optional<int> PokerMatchDebugDTO::*field) {
  // The pointer to member lets one helper serve both optional fields. The record is fetched anew
  // on each read and write because the poker debug popup replaces the whole object when it starts
  // a match; a kept reference would go on editing the old one. The entry works in doubles, so a
  // fraction is cut off: 3.7 is stored as 3.
  return DebugEntry::Number(
      "Poker Room", label, 0,
      [field] { return static_cast<double>(((*DebugService<PokerModel>().MatchDebug).*field).value_or(-1)); },
      [field](double value) { (*DebugService<PokerModel>().MatchDebug).*field = static_cast<int>(value); });
}

}  // namespace

void PokerRoomSROptions::CopyStatesToClipboard() {
  DebugService<IDevice>().SetClipboard(DebugService<PokerTimeMachine>().ToJson(true));
}

// Takes the kind of text that CopyStatesToClipboard writes, so states copied on one device can be
// replayed on another. The states must be loaded before Replay is called.
void PokerRoomSROptions::PasteFromClipboardAndReplay() {
  auto& timeMachine = DebugService<PokerTimeMachine>();
  timeMachine.FromJson(DebugService<IDevice>().Clipboard());
  timeMachine.Replay(std::nullopt, -1);
}

void PokerRoomSROptions::OpenDebugPanel() {
  const std::string& popup = DebugService<PokerModel>().PokerDebugPopupTemplate;
  // With no popup configured the button does nothing. The check comes before the panel is hidden,
  // so the tester is not left with neither of them on screen.
  if (popup.empty()) return;
  // The popup would lie below the panel.
  _panel.Hide();
  DebugService<Scene>().Instantiate(popup);
}

std::vector<DebugEntry> PokerRoomSROptions::MakeEntries() {
  constexpr const char* Category = "Poker Room";
  // The buttons that call the page's own methods capture `this`, so the entries must not outlive
  // the page. The switches keep no state of their own: they read and write the services directly
  // and so also show changes made elsewhere.
  return {
      DebugEntry::Switch(
          Category, "Time Machine", 0, [] { return DebugService<PokerTimeMachine>().Enabled(); },
          [](bool on) { DebugService<PokerTimeMachine>().SetEnabled(on); }),
      DebugEntry::Button(Category, "Copy states to Clipboard", 0, [this] { CopyStatesToClipboard(); }),
      DebugEntry::Button(Category, "Paste from Clipboard and Replay", 0, [this] { PasteFromClipboardAndReplay(); }),
      DebugEntry::Switch(
          Category, "Control Bots", 0, [] { return DebugService<PokerModel>().MatchDebug->control_bots; },
          [](bool on) { DebugService<PokerModel>().MatchDebug->control_bots = on; }),
      OptionalNumber("NumberOfBots", &PokerMatchDebugDTO::number_fill_bots),
      OptionalNumber("PlayerTimeout", &PokerMatchDebugDTO::player_timeout),
      DebugEntry::Button(Category, "OpenDebugPanel", 0, [this] { OpenDebugPanel(); }),
      DebugEntry::Button(Category, "Add100KChipsToTable", 0,
                         [] { DebugService<IPokerService>().SendAddChips(100'000, [] {}); }),
      DebugEntry::Button(Category, "TestBustoPopup", 0,
                         [] { Call(DebugService<PokerProductsModel>().TestBustoProduct); }),
  };
}

std::vector<DebugEntry> NakamaSROptions::MakeEntries() {
  // A lookup without captures, which each button copies. It can therefore run at the click, long
  // after this function has returned; capturing it by reference would leave the buttons with a
  // dangling one.
  const auto nakama = []() -> NakamaService& { return DebugService<NakamaService>(); };
  // The two text entries only fill OverrideIp and MatchId. Nothing happens with them until
  // "Override IP" or "Find Match By Id" is pressed, and an untouched field is passed on as an
  // empty string.
  return {
      DebugEntry::Switch(
          "Nakama Testing", "Verbose Log", 0, [] { return DebugService<VerboseLog>().Enabled; },
          [](bool on) { DebugService<VerboseLog>().Enabled = on; }),
      DebugEntry::Button("Nakama Testing", "Force Reconnect", 1, [nakama] { nakama().Reconnect(); }),
      DebugEntry::Button("Nakama", "Close Socket", 5, [nakama] { nakama().Disconnect(false); }),
      DebugEntry::Button("Nakama", "Fake JSON error", 5,
                         [nakama] {
                           // The faked message carries the id of the current match, so without a
                           // match there is nothing to address and the button does nothing.
                           const auto& match = DebugService<PokerModel>().Match();
                           if (!match) return;
                           nakama().FakeReceivedMatchState(
                               {.MatchId = match->Id, .OpCode = 10, .State = FakeMatchState});
                         }),
      DebugEntry::Button("Nakama", "Close Socket&Session", 6, [nakama] { nakama().Disconnect(true); }),
      DebugEntry::Text(
          "Nakama", "OverrideIp", 8, [this] { return OverrideIp; }, [this](const std::string& ip) { OverrideIp = ip; }),
      DebugEntry::Button("Nakama", "Override IP", 9, [this, nakama] { nakama().OverrideNakamaIp(OverrideIp); }),
      DebugEntry::Button("Nakama", "Simulate BG", 10, [nakama] { nakama().SimulateAppBackground(); }),
      DebugEntry::Button("Nakama", "Simulate FG", 10, [nakama] { nakama().SimulateAppForeground(); }),
      DebugEntry::Text(
          "Nakama", "Match Id", 11, [this] { return MatchId; }, [this](const std::string& id) { MatchId = id; }),
      DebugEntry::Button("Nakama", "Find Match By Id", 12,
                         [this] { DebugService<IPokerService>().FindMatchById(MatchId); }),
  };
}

}  // namespace vorlix
