// Debug pages that put the account, the balances and the progressions into a wanted state.
#pragma once

#include "platform/runtime/Json.h"
#include "platform/vendors/debug_panel/DebugPage.h"

namespace vorlix {

/// What the panel shows in place of an action that needs the master secret, when the settings hold none.
inline constexpr const char* MasterSecretUnavailable = "Unavailable: no master secret";

class BalanceSROptions final : public DebugPage {
public:
  static constexpr const char* BalanceUpdateSource = "srOptions";

  BalanceSROptions() : DebugPage("Balance") {}

  double ChipsAmount = 0;
  double GoldAmount = 0;
  double ScratchersAmount = 0;

protected:
  std::vector<DebugEntry> MakeEntries() override;
};

class CredentialsSROptions final : public DebugPage {
public:
  static constexpr const char* QaTesterKey = "qaTester";

  CredentialsSROptions() : DebugPage("Credentials") {}

  /// What the page shows of a session token: whether there is one and how long it is, never the token itself.
  static std::string MaskToken(const std::string& token);

  bool IsQaTester() const;
  void SetIsQaTester(bool value);
  void RefreshIsQaTester();
  void SetQaTester(bool value);
  void DeleteUserOnServer();
  void SetSessionToken(const std::string& token);
  void SetUserId(const std::string& id);

protected:
  std::vector<DebugEntry> MakeEntries() override;

private:
  /// Fetches the player's profile, when there is a session and a stored user id.
  void WithProfile(std::function<void(Json)> use);
};

class ProgressionsSROptions final : public DebugPage {
public:
  ProgressionsSROptions() : DebugPage("Progressions") {}

  std::string ProgressionId = "global-vlx";
  int ProgressionLevel = 0;
  int ProgressionTotal = 0;
  int ProgressionCurrent = 0;
  int ProgressionMax = 0;
  int ProgressionAmount = 0;
  std::string ProgressionName;
  std::string ProgressionPercentage;
  std::string ProgressionAction;
  bool ProgressionCheck = false;
  bool ProgressionUnlockRewards = false;

  void Load();

protected:
  std::vector<DebugEntry> MakeEntries() override;
};

class LegacySROptions final : public DebugPage {
public:
  static constexpr const char* ToCVersionAcceptedKey = "pref.toc_version_accepted";
  static constexpr const char* GDPRConsentKey = "pref.gdpr_consent_received";

  LegacySROptions() : DebugPage("Legacy") {}

protected:
  std::vector<DebugEntry> MakeEntries() override;
};

}  // namespace vorlix
