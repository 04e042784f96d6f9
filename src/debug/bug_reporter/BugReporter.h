// The bug reporter: it captures the run's log from the start, and mails a report that the tester writes.
#pragma once

#include <optional>

#include "debug/bug_reporter/BugLog.h"
#include "debug/bug_reporter/IBugReporter.h"
#include "platform/mail/Mail.h"
#include "platform/runtime/Json.h"
#include "platform/runtime/Subscription.h"

namespace vorlix {

class IAuthenticationService;
class IBalanceModel;
class IDeviceInfoService;
class IFeatureConfigModel;
class IUserModel;
class Scene;
class Settings;

/// What the window knows of the screen and the program, and the reporter cannot ask for itself.
struct EngineFacts {
  /// One line of the system information: its label, the tabs after it and its value.
  struct Line {
    std::string Label;
    int Tabs = 4;
    std::string Value;
  };

  /// Written after the app's version, in the application's section.
  std::vector<Line> Application;
  std::vector<Line> Display;
  /// Written first in the graphics section.
  std::vector<Line> Graphics;
  std::string OperatingSystem;
  std::string SceneName;
  double PlaySeconds = 0;
  /// Since the current scene was loaded.
  double ScenePlaySeconds = 0;
};

enum class BugReportOutcome { NoRecipient, NoAccount, Failed, Sent };

struct BugReportResult {
  BugReportOutcome Outcome = BugReportOutcome::NoRecipient;
  std::string Reason;
};

class BugReporter final : public IBugReporter {
public:
  static constexpr const char* MailSenderName = "Vorlix Poker Bug Report";
  static constexpr const char* WindowTemplate = "BugReporterWindow";

  BugReporter(const Settings& settings, Scene& scene, IDeviceInfoService& deviceInfo, IUserModel& users,
              IBalanceModel& balances, IFeatureConfigModel& featureConfig, IAuthenticationService& authentication);

  void Show() override;

  /// The settings' block "bugReporter": the account to send from, the QA team's address and the server.
  const SmtpAccount& Account() const { return _account; }
  const std::string& QaMail() const { return _qaMail; }

  /// Keeps the screenshot for the next report.
  void SetScreenshot(std::string png) { _screenshot = std::move(png); }
  void SetEngineFacts(EngineFacts facts) { _facts = std::move(facts); }
  /// Sends at once and blocks until the server has answered. `extraRecipients` is a list separated by commas.
  BugReportResult Send(const std::string& message, bool defaultRecipient, const std::string& extraRecipients);

  /// The mail that `Send` would deliver, without sending it; no recipient means nothing to send.
  MailMessage Compose(const std::string& message, bool defaultRecipient, const std::string& extraRecipients) const;
  BugLog& Log() { return _log; }

private:
  std::string SystemInformation() const;
  std::string UserInformation() const;
  std::string FeatureConfigs(const Json& configs) const;
  /// Takes out of a text every secret that the settings and the session hold, and whatever is shaped like a session
  /// token, a receipt or a key.
  std::string Redacted(std::string text) const;

  Scene& _scene;
  IDeviceInfoService& _deviceInfo;
  IUserModel& _users;
  IBalanceModel& _balances;
  IFeatureConfigModel& _featureConfig;
  IAuthenticationService& _authentication;
  SmtpAccount _account;
  std::string _qaMail;
  std::vector<std::string> _secrets;
  std::optional<std::string> _screenshot;
  EngineFacts _facts;
  BugLog _log;
  Subscription _capture;
  Subscription _breadcrumbs;
};

}  // namespace vorlix
