#include "debug/bug_reporter/BugReporter.h"

#include <fmt/format.h>

#include <regex>

#include "debug/bug_reporter/Redaction.h"
#include "debug/bug_reporter/view/BugReporterWindowView.h"
#include "ostrel/authentication/IAuthenticationService.h"
#include "ostrel/authentication/User.h"
#include "ostrel/balance/IBalanceModel.h"
#include "ostrel/device/IDeviceInfoService.h"
#include "ostrel/feature_config/IFeatureConfigModel.h"
#include "ostrel/logging/OrlundLog.h"
#include "platform/crypto/Crypto.h"
#include "platform/runtime/Application.h"
#include "platform/scene/Scene.h"
#include "platform/storage/Settings.h"

namespace vorlix {
namespace {

constexpr const char* Divider = "----------------------------";

std::string Trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(" \t\r\n");
  if (first == text.npos) return {};
  return std::string(text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1));
}

std::string Line(std::string_view label, int tabs, std::string_view value) {
  return fmt::format("{}{}{}\n", label, std::string(tabs, '\t'), value);
}

const char* YesNo(bool value) {
  return value ? "True" : "False";
}

/// Enough to tell two devices apart in reports, and nothing that signs the device's guest in.
std::string ShortDigestOf(const std::string& id) {
  return id.empty() ? "" : "sha256:" + crypto::ToHex(crypto::Sha256(id)).substr(0, 8);
}

/// A feature-config key whose value may be a credential.
bool IsSecretKey(const std::string& key) {
  static const std::regex Secret("secret|token|password|passwd|receipt|credential|apikey|api_key", std::regex::icase);
  return std::regex_search(key, Secret);
}

}  // namespace

BugReporter::BugReporter(const Settings& settings, Scene& scene, IDeviceInfoService& deviceInfo, IUserModel& users,
                         IBalanceModel& balances, IFeatureConfigModel& featureConfig,
                         IAuthenticationService& authentication)
    : _scene(scene),
      _deviceInfo(deviceInfo),
      _users(users),
      _balances(balances),
      _featureConfig(featureConfig),
      _authentication(authentication),
      _account{.Host = settings.GetString("bugReporter.smtpServer"),
               .Port = settings.GetInt("bugReporter.smtpPort", 587),
               .User = settings.GetString("bugReporter.mailSender"),
               .Password = settings.GetString("bugReporter.mailPass"),
               .CaFile = settings.GetString("bugReporter.caFile")},
      _qaMail(settings.GetString("bugReporter.qaMail")) {
  for (const char* key : {"backend.appSecret", "backend.userSecret", "backend.masterSecret", "matchServer.serverKey",
                          "billing.signingKey", "bugReporter.mailPass"}) {
    if (std::string secret = settings.GetString(key); !secret.empty()) _secrets.push_back(std::move(secret));
  }
  _capture = Console::Listen([this](LogType level, std::string_view text) {
    _log.Add(LogItem{.Level = level, .Time = std::chrono::system_clock::now(), .Message = std::string(text)});
  });
  _breadcrumbs = OrlundLog::OnLeaveBreadcrumbTrail([this](const LogEntry& entry) {
    _log.Add(BreadCrumbItem{.ClassName = std::string(entry.ClassName),
                            .MethodName = std::string(entry.MethodName),
                            .Message = std::string(entry.Message),
                            .Time = std::chrono::system_clock::now()});
  });
}

void BugReporter::Show() {
  if (_scene.Find<BugReporterWindowView>(Search::IncludeInactive)) return;
  _scene.Instantiate<BugReporterWindowView>(std::string_view(WindowTemplate)).Open(*this);
}

MailMessage BugReporter::Compose(const std::string& message, bool defaultRecipient,
                                 const std::string& extraRecipients) const {
  MailMessage mail{.From = _account.User, .FromName = MailSenderName};
  if (defaultRecipient && IsMailAddress(_qaMail)) mail.To.push_back(_qaMail);
  std::string_view rest = extraRecipients;
  while (!rest.empty()) {
    const std::size_t comma = rest.find(',');
    const std::string piece = Trimmed(rest.substr(0, comma));
    if (IsMailAddress(piece)) mail.To.push_back(piece);
    rest = comma == rest.npos ? std::string_view() : rest.substr(comma + 1);
  }
  if (mail.To.empty()) return mail;

  const DeviceInfoModel& device = _deviceInfo.GetDeviceInfo();
  mail.Subject = fmt::format("Bug report from {} ver. {} on {}", Application::ProductName,
                             device.AppVersionWithBuildNumber(), device.Platform.empty() ? "Linux" : device.Platform);
  mail.Body = message;
  const auto text = [this](const char* name, std::string content) {
    return MailAttachment{.Name = name, .Type = "text/plain; charset=UTF-8", .Bytes = Redacted(std::move(content))};
  };
  if (_screenshot)
    mail.Attachments.push_back({.Name = "Screen Capture.png", .Type = "image/png", .Bytes = *_screenshot});
  mail.Attachments.push_back(text("Applicaton log.txt", _log.ApplicationLog()));
  mail.Attachments.push_back(text("Logged errors.txt", _log.Errors()));
  mail.Attachments.push_back(text("Logged exceptions.txt", _log.Exceptions()));
  mail.Attachments.push_back(text("Logged warnings.txt", _log.Warnings()));
  mail.Attachments.push_back(text("System information.txt", SystemInformation()));
  mail.Attachments.push_back(text("Breadcrumbs.txt", _log.Breadcrumbs()));
  if (_featureConfig.HasValues()) {
    const Json configs = _featureConfig.GetFeatureConfigSetCopy();
    if (configs.is_object()) mail.Attachments.push_back(text("User feature configs.txt", FeatureConfigs(configs)));
  }
  if (!_users.User().Id().empty()) mail.Attachments.push_back(text("User information.txt", UserInformation()));
  return mail;
}

BugReportResult BugReporter::Send(const std::string& message, bool defaultRecipient,
                                  const std::string& extraRecipients) {
  if (!defaultRecipient && Trimmed(extraRecipients).empty()) return {BugReportOutcome::NoRecipient, {}};
  if (_account.Host.empty() || _account.User.empty())
    return {BugReportOutcome::NoAccount, "No mail account is set up for bug reports."};
  const MailMessage mail = Compose(message, defaultRecipient, extraRecipients);
  if (mail.To.empty()) return {BugReportOutcome::NoRecipient, {}};
  if (const std::optional<std::string> failure = SendMail(_account, mail)) {
    OrlundLog::LogError("The bug report was not sent: {0}", *failure);
    return {BugReportOutcome::Failed, *failure};
  }
  _screenshot.reset();
  return {BugReportOutcome::Sent, {}};
}

std::string BugReporter::Redacted(std::string text) const {
  std::vector<std::string> secrets = _secrets;
  if (const std::string& token = _authentication.CurrentSession().SessionToken(); !token.empty())
    secrets.push_back(token);
  // The guest of this device signs in with its id.
  if (const std::string& device = _deviceInfo.GetDeviceInfo().AndroidId; !device.empty()) secrets.push_back(device);
  return WithoutSecrets(std::move(text), secrets);
}

std::string BugReporter::FeatureConfigs(const Json& configs) const {
  std::string text;
  for (const auto& [key, value] : configs.items()) {
    const std::string shown = IsSecretKey(key)    ? "[redacted]"
                              : value.is_string() ? value.get<std::string>()
                                                  : value.dump();
    text += fmt::format("{}\n\n\n{}:\n\n{}\n\n\n", std::string(27, '-'), key, shown);
  }
  return text;
}

std::string BugReporter::UserInformation() const {
  const IUser& user = _users.User();
  std::string text = fmt::format("User\n{}\n", Divider);
  text += Line("User ID", 5, user.Id());
  text += Line("Has facebook", 4, YesNo(user.HasFacebook()));
  text += Line("First Name", 4, user.FirstName());
  text += Line("Full Name", 4, user.FullName());
  text += Line("Email", 4, user.Email());
  text += Line("PictureURL", 4, user.PictureUrl());
  text += fmt::format("\nBalance\n{}\n", Divider);
  bool first = true;
  for (const char* type : {"chip", "gold", "scratcher"}) {
    if (!std::exchange(first, false)) text += "\n";
    text += Line("Balance ID", 4, type);
    text += Line("Balance", 5, std::to_string(_balances.GetBalance(type)));
  }
  return text;
}

std::string BugReporter::SystemInformation() const {
  const DeviceInfoModel& d = _deviceInfo.GetDeviceInfo();
  const auto section = [](std::string& text, const char* title) { text += fmt::format("\n{}\n{}\n", title, Divider); };
  std::string text = fmt::format("Device Information\n{}\n", Divider);
  text += Line("Operating System Family", 3, d.OperatingSystemFamily);
  text += Line("Operating System", 3, _facts.OperatingSystem);
  text += Line("Os Version", 4, d.OsVersion);
  text += Line("Device Type", 4, d.DeviceType);
  text += Line("Processor Count", 4, std::to_string(d.ProcessorCount));
  text += Line("Processor Frequency", 3, std::to_string(d.ProcessorFrequency));
  text += Line("Processor Type", 4, d.ProcessorType);
  text += Line("System Memory", 4, fmt::format("{} GB", d.SystemMemorySize / 1024));
  text += Line("Battery Level", 4, fmt::format("{}", d.BatteryLevel));
  text += Line("Model", 5, d.Model);
  text += Line("Hardware", 4, d.Hardware);
  text += Line("Device", 5, d.Device);
  text += Line("Manufacturer", 4, d.Manufacturer);
  text += Line("DeviceName", 4, d.DeviceName);
  text += Line("Mac Address", 4, d.MacAddress);
  text += Line("IP Addres", 4, d.IpAddress);
  text += Line("Imei", 4, d.Imei.value_or(""));
  text += Line("Web User Agent", 4, d.WebUserAgent);
  text += Line("Push Token", 4, d.PushToken);
  text += Line("Country", 5, d.Country);
  text += Line("Language", 4, d.Language);
  text += Line("Utc Offset", 4, d.UtcOffset);
  text += Line("JailBroken", 4, YesNo(d.Jailbroken));
  section(text, "iOS Specific");
  text += Line("Ios Vendor ID", 4, d.IosVendorId.value_or(""));
  text += Line("Ios Advertising ID", 4, d.IosAdvertisingId.value_or(""));
  section(text, "Android Specific");
  text += Line("Android ID", 4, ShortDigestOf(d.AndroidId));
  text += Line("Android Advertising ID", 4, d.AndroidAdvertisingId);
  section(text, "Application");
  text += Line("App Version", 4, d.AppVersionWithBuildNumber());
  for (const auto& [label, tabs, value] : _facts.Application) text += Line(label, tabs, value);
#ifdef NDEBUG
  text += Line("Debug", 5, "False");
#else
  text += Line("Debug", 5, "True");
#endif
  text += Line("Platform", 4, d.Platform);
  section(text, "Display");
  for (const auto& [label, tabs, value] : _facts.Display) text += Line(label, tabs, value);
  section(text, "Runtime");
  text += Line("Play Time", 4, fmt::format("{:.1f}", _facts.PlaySeconds));
  text += Line("Level Play Time", 4, fmt::format("{:.1f}", _facts.ScenePlaySeconds));
  text += Line("Current Level", 4, _facts.SceneName);
  section(text, "Features");
  text += Line("Supports Accelerometer", 3, YesNo(d.SupportsAccelerometer));
  text += Line("Supports Audio", 4, YesNo(d.SupportsAudio));
  text += Line("Supports Vibration", 3, YesNo(d.SupportsVibration));
  section(text, "Graphics");
  for (const auto& [label, tabs, value] : _facts.Graphics) text += Line(label, tabs, value);
  text += Line("Graphics Memory Size", 3, std::to_string(d.GraphicsMemorySize));
  text += Line("Max Texture Size", 3, std::to_string(d.MaxTextureSize));
  text += Line("Max Cubermap Size", 3, std::to_string(d.MaxCubemapSize));
  text += Line("NPOT Support", 4, d.NpotSupport);
  text += Line("Supported Render Target Count", 2, std::to_string(d.SupportedRenderTargetCount));
  text += Line("Supports 2D array textures", 2, YesNo(d.Supports2DArrayTextures));
  text += Line("Supports 32 bits Index Buffer", 2, YesNo(d.Supports32bitsIndexBuffer));
  text += Line("Supports 3D Render Textures", 2, YesNo(d.Supports3DRenderTextures));
  text += Line("Supports 3D Textures", 3, YesNo(d.Supports3DTextures));
  return text;
}

}  // namespace vorlix
