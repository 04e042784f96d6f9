#include "debug/panel_pages/AccountPages.h"

#include "debug/panel_pages/DebugServices.h"
#include "dorrix/core/DorrixEnvironment.h"
#include "ostrel/authentication/AuthenticationService.h"
#include "ostrel/balance/IBalanceService.h"
#include "ostrel/device/DeviceInfoAndroidWrapper.h"
#include "ostrel/device/INativeInterface.h"
#include "ostrel/legal/ILegalService.h"
#include "ostrel/logging/OrlundLog.h"
#include "ostrel/progressions/IProgressionsService.h"
#include "ostrel/progressions/ProgressionsModel.h"
#include "platform/storage/Preferences.h"

namespace vorlix {
namespace {

/// Only a backend for testers hands out the master secret, with which these actions act on any player.
bool HoldsMasterSecret() {
  const auto* const environment = TryDebugService<dorrix::DorrixEnvironment>();
  return environment && !environment->masterSecret.empty();
}

/// The action's button, or where the backend has handed out no master secret, a line that says it is unavailable.
DebugEntry NeedingMasterSecret(std::string category, std::string label, int order, std::function<void()> press) {
  if (HoldsMasterSecret()) return DebugEntry::Button(std::move(category), std::move(label), order, std::move(press));
  return DebugEntry::ReadOnly(std::move(category), std::move(label), order,
                              [] { return DebugValue(std::string(MasterSecretUnavailable)); });
}

}  // namespace

std::vector<DebugEntry> BalanceSROptions::MakeEntries() {
  struct Kind {
    const char* Category;
    const char* Type;
    const char* AmountName;
    double BalanceSROptions::*Amount;
  };
  static constexpr Kind Kinds[] = {
      {"Chips Balance", "chip", "ChipsAmount", &BalanceSROptions::ChipsAmount},
      {"Gold Balance", "gold", "GoldAmount", &BalanceSROptions::GoldAmount},
      {"Scratchers Balance", "scratcher", "ScratchersAmount", &BalanceSROptions::ScratchersAmount},
  };
  std::vector<DebugEntry> entries;
  for (const Kind& kind : Kinds) {
    double& amount = this->*kind.Amount;
    const std::string type = kind.Type;
    const auto adjust = [type, &amount](int sign) {
      DebugService<IBalanceService>().UpdateBalanceAsync(
          {.BalanceId = type, .Increment = sign * static_cast<std::int64_t>(amount), .Source = BalanceUpdateSource});
    };
    entries.push_back(DebugEntry::Button(kind.Category, "Load", 0,
                                         [type] { DebugService<IBalanceService>().LoadBalanceAsync(type); }));
    entries.push_back(DebugEntry::Button(kind.Category, "Deduct", 1, [adjust] { adjust(-1); }));
    entries.push_back(DebugEntry::Number(
        kind.Category, kind.AmountName, 2, [&amount] { return amount; }, [&amount](double value) { amount = value; }));
    entries.push_back(DebugEntry::Button(kind.Category, "Add", 3, [adjust] { adjust(1); }));
    entries.push_back(NeedingMasterSecret(kind.Category, "Create", 4,
                                          [type] { DebugService<IBalanceService>().SetBalanceAsync(type, 0); }));
  }
  return entries;
}

std::string CredentialsSROptions::MaskToken(const std::string& token) {
  if (token.empty()) return {};
  return fmt::format("•••••••• ({} characters)", token.size());
}

bool CredentialsSROptions::IsQaTester() const {
  return DebugService<Preferences>().GetString(QaTesterKey, "false") == "True" ||
         DebugService<Preferences>().GetString(QaTesterKey, "false") == "true";
}

void CredentialsSROptions::SetIsQaTester(bool value) {
  DebugService<Preferences>().SetString(QaTesterKey, value ? "True" : "False");
}

void CredentialsSROptions::WithProfile(std::function<void(Json)> use) {
  auto& authentication = DebugService<IAuthenticationService>();
  if (!authentication.CurrentSession().IsValid()) {
    OrlundLog::LogError("You need to log in before calling this method.");
    return;
  }
  const std::string id = DebugService<INativeInterface>().DORRIXUserId();
  authentication.GetUserProfiles<User>({id},
                                       [use = std::move(use)](std::vector<std::shared_ptr<User>> users) {
                                         if (!users.empty()) use(users.front()->Profile());
                                       },
                                       {});
}

void CredentialsSROptions::RefreshIsQaTester() {
  WithProfile([this](const Json& profile) {
    const auto found = profile.find(QaTesterKey);
    SetIsQaTester(found != profile.end() && found->is_boolean() && found->get<bool>());
    Announce("IsQaTester");
  });
}

void CredentialsSROptions::SetQaTester(bool value) {
  WithProfile([this, value](Json profile) {
    const auto found = profile.find(QaTesterKey);
    if (found != profile.end() && found->is_boolean() && found->get<bool>() == value) {
      SetIsQaTester(value);
      Announce("IsQaTester");
      OrlundLog::LogWarning("{0} already set to {1}.", "IsQaTester", value ? "True" : "False");
      return;
    }
    profile[QaTesterKey] = value;
    auto& users = DebugService<IUserModel>();
    DebugService<IAuthenticationService>().UpdateProfile(
        users, profile,
        [this, value] {
          SetIsQaTester(value);
          Announce("IsQaTester");
        },
        [value] { OrlundLog::LogError("Failed to set user profile as QA Tester {0}", value ? "True" : "False"); });
  });
}

void CredentialsSROptions::SetSessionToken(const std::string& token) {
  DebugService<INativeInterface>().SetDORRIXSessionToken(token);
  // A stand-in for the account keeps no session of its own.
  if (auto* const authentication = dynamic_cast<AuthenticationService*>(&DebugService<IAuthenticationService>()))
    authentication->OverrideSessionToken(token);
  Announce("DORRIXSessionToken");
}

void CredentialsSROptions::SetUserId(const std::string& id) {
  DebugService<INativeInterface>().SetDORRIXUserId(id);
  Announce("DORRIXUserId");
}

void CredentialsSROptions::DeleteUserOnServer() {
  const std::string id = DebugService<INativeInterface>().DORRIXUserId();
  if (id.find_first_not_of(" \t\r\n") == std::string::npos) return;
  DebugService<IAuthenticationService>().DeleteUser(id,
                                                    [this] {
                                                      SetSessionToken("");
                                                      SetUserId("");
                                                      auto& native = DebugService<INativeInterface>();
                                                      native.SetDORRIXHasFacebook(false);
                                                      Announce("DORRIXHasFB");
                                                      native.EnableGuestMode();
                                                      Announce("GuestModeEnabled");
                                                    },
                                                    {});
}

std::vector<DebugEntry> CredentialsSROptions::MakeEntries() {
  constexpr const char* Category = "Credentials";
  const auto native = []() -> INativeInterface& { return DebugService<INativeInterface>(); };
  const auto optIn = [](bool asFacebook) {
    const std::string id = DebugService<INativeInterface>().DORRIXUserId();
    DebugService<ILegalService>().StoreOptInLocally(asFacebook ? id : "", asFacebook ? "" : id);
  };
  return {
      DebugEntry::Switch(
          Category, "IsQaTester", 0, [this] { return IsQaTester(); }, [this](bool value) { SetIsQaTester(value); }),
      DebugEntry::Button(Category, "Refresh IsQaTester", 0, [this] { RefreshIsQaTester(); }),
      DebugEntry::Button(Category, "Set QaTester true", 1, [this] { SetQaTester(true); }),
      DebugEntry::Button(Category, "Set QaTester false", 2, [this] { SetQaTester(false); }),
      DebugEntry::Button(Category, "Delete GDPR Optin", 3,
                         [] { DebugService<ILegalService>().RemoveLocalOptInAndTerms(); }),
      DebugEntry::Button(Category, "Save GDPR optin as guest", 4, [optIn] { optIn(false); }),
      DebugEntry::Button(Category, "Save GDPR optin as FB", 5, [optIn] { optIn(true); }),
      NeedingMasterSecret(Category, "Delete DORRIX user on server", 6, [this] { DeleteUserOnServer(); }),
      DebugEntry::Text(
          Category, "DORRIXSessionToken", 7, [native] { return MaskToken(native().DORRIXSessionToken()); },
          [this](const std::string& token) {
            // The field shows the mask; writing it back unchanged must not replace the token.
            if (token != MaskToken(DebugService<INativeInterface>().DORRIXSessionToken())) SetSessionToken(token);
          }),
      DebugEntry::Button(Category, "Delete DORRIX Session Token", 8, [this] { SetSessionToken(""); }),
      DebugEntry::Text(
          Category, "DORRIXUserId", 9, [native] { return native().DORRIXUserId(); },
          [this](const std::string& id) { SetUserId(id); }),
      DebugEntry::Button(Category, "Delete DORRIX User Id", 10, [this] { SetUserId(""); }),
      DebugEntry::Switch(
          Category, "DORRIXHasFB", 11, [native] { return native().DORRIXHasFacebook(); },
          [native](bool value) { native().SetDORRIXHasFacebook(value); }),
      DebugEntry::Switch(
          Category, "GuestModeEnabled", 12, [native] { return native().GuestModeEnabled(); },
          [native](bool value) { native().SetGuestModeEnabled(value); }),
      DebugEntry::Button(Category, "Enable Guest Mode", 13,
                         [this, native] {
                           native().EnableGuestMode();
                           Announce("GuestModeEnabled");
                         }),
  };
}

void ProgressionsSROptions::Load() {
  DebugService<IProgressionsService>().LoadProgressions([this] {
    const Progression* const progression = DebugService<IProgressionsModel>().GetProgression(ProgressionId);
    if (!progression) {
      OrlundLog::LogWarning("No progression {0} to load", ProgressionId);
      return;
    }
    ProgressionLevel = progression->Level;
    Announce("Lvl");
    ProgressionTotal = progression->Total;
    Announce("Total");
    ProgressionName = progression->Name;
    Announce("Name");
    ProgressionCurrent = progression->Current;
    Announce("Current");
    ProgressionMax = progression->Max;
    Announce("Max");
    ProgressionPercentage = progression->Percentage;
    Announce("Percentage");
    ProgressionAction = progression->Action;
    Announce("Action");
  });
}

std::vector<DebugEntry> ProgressionsSROptions::MakeEntries() {
  constexpr const char* Category = "Progression";
  const auto number = [](const char* label, int order, int& value) {
    return DebugEntry::Number(
        Category, label, order, [&value] { return static_cast<double>(value); },
        [&value](double entered) { value = static_cast<int>(entered); });
  };
  const auto text = [](const char* label, int order, std::string& value) {
    return DebugEntry::Text(
        Category, label, order, [&value] { return value; }, [&value](const std::string& entered) { value = entered; });
  };
  const auto flag = [](const char* label, int order, bool& value) {
    return DebugEntry::Switch(
        Category, label, order, [&value] { return value; }, [&value](bool entered) { value = entered; });
  };
  return {
      text("ID", 0, ProgressionId),
      number("Lvl", 1, ProgressionLevel),
      text("Name", 1, ProgressionName),
      number("Total", 2, ProgressionTotal),
      number("Current", 3, ProgressionCurrent),
      number("Max", 4, ProgressionMax),
      text("Percentage", 5, ProgressionPercentage),
      text("Action", 6, ProgressionAction),
      DebugEntry::Button(Category, "Load", 7, [this] { Load(); }),
      number("Amount", 8, ProgressionAmount),
      flag("Check", 9, ProgressionCheck),
      flag("Unlock rewards", 10, ProgressionUnlockRewards),
      DebugEntry::Button(Category, "Overwrite (Id+lvl+amount+check+unlock)", 11,
                         [this] {
                           DebugService<IProgressionsService>().OverwriteProgression(
                               ProgressionId, ProgressionLevel, ProgressionAmount, ProgressionCheck,
                               ProgressionUnlockRewards);
                         }),
      DebugEntry::Button(
          Category, "Contribute (Id+amount)", 12,
          [this] { DebugService<IProgressionsService>().ContributeProgression(ProgressionId, ProgressionAmount); }),
  };
}

std::vector<DebugEntry> LegacySROptions::MakeEntries() {
  return {
      DebugEntry::ReadOnly("Legacy", "ToS Version Accepted", 0,
                           [] {
                             return DebugValue(DebugService<DeviceInfoAndroidWrapper>().GetSharedPreferenceString(
                                 ToCVersionAcceptedKey));
                           }),
      DebugEntry::ReadOnly("Legacy", "GDPR Consent", 1,
                           [] {
                             return DebugValue(static_cast<double>(
                                 DebugService<DeviceInfoAndroidWrapper>().GetSharedPreferenceInt(GDPRConsentKey)));
                           }),
  };
}

}  // namespace vorlix
