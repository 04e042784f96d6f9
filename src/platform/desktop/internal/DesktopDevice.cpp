/*
 * Answers questions about the machine from Qt and from the text files that Linux keeps under /proc
 * and /sys, and passes clipboard and address requests to the desktop. What the system files do not
 * tell becomes a fallback, an empty text, 0 or -1, so a missing one does not stop the rest.
 */
#include "platform/desktop/internal/DesktopDevice.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QLocale>
#include <QScreen>
#include <QThread>
#include <QUrl>

#include "platform/runtime/Console.h"
#include "platform/runtime/Text.h"
#include "platform/storage/Files.h"

namespace vorlix {
namespace {

// The fallback stands in only when the read gives nothing; a file that is there but empty gives an
// empty text.
std::string SystemFile(const char* path, const char* fallback = "") {
  return std::string(text::Trim(files::Read(path).value_or(fallback)));
}

/// The value of the first "name: value" line of a file such as /proc/meminfo.
std::string SystemField(const char* path, std::string_view name) {
  for (const std::string& line : text::Split(SystemFile(path), '\n')) {
    // Matches by prefix, so the first line that begins with the name wins. Without a colon, `npos
    // + 1` wraps to 0 and the whole line is returned.
    if (line.starts_with(name)) return std::string(text::Trim(std::string_view(line).substr(line.find(':') + 1)));
  }
  return {};
}

// Reads the leading digits and stops at the first other character: "16384000 kB" gives 16384000
// and "2400.125" gives 2400. A missing field gives 0.
std::int64_t SystemNumber(const char* path, std::string_view name) {
  return std::atoll(SystemField(path, name).c_str());
}

}  // namespace

DeviceFacts DesktopDevice::Facts() const {
  const QScreen* const screen = QGuiApplication::primaryScreen();
  // The C locale names no real country or language, so US English takes its place.
  const QLocale locale = QLocale::system().language() == QLocale::C ? QLocale("en_US") : QLocale::system();
  const auto batteryPercent = text::Parse<int>(SystemFile("/sys/class/power_supply/BAT0/capacity"));
  // /proc/meminfo counts in kB, so 16384000 becomes 16000 megabytes. A battery at 87 percent is
  // reported as 0.87, and -1 means that no charge could be read.
  return {.Name = QSysInfo::machineHostName().toStdString(),
          .Model = SystemFile("/sys/class/dmi/id/product_name", "Desktop"),
          .Manufacturer = SystemFile("/sys/class/dmi/id/sys_vendor", "Unknown"),
          .Architecture = QSysInfo::currentCpuArchitecture().toStdString(),
          .OperatingSystem = QSysInfo::prettyProductName().toStdString(),
          .Country = QLocale::territoryToCode(locale.territory()).toStdString(),
          .Language = QLocale::languageToCode(locale.language()).toStdString(),
          .ProcessorType = SystemField("/proc/cpuinfo", "model name"),
          .ProcessorCount = QThread::idealThreadCount(),
          .ProcessorMegahertz = static_cast<int>(SystemNumber("/proc/cpuinfo", "cpu MHz")),
          .MemoryMegabytes = static_cast<int>(SystemNumber("/proc/meminfo", "MemTotal") / 1024),
          .BatteryLevel = batteryPercent ? *batteryPercent / 100.0 : -1,
          .ScreenWidth = screen->size().width(),
          .ScreenHeight = screen->size().height(),
          .ScreenDpi = screen->physicalDotsPerInch()};
}

std::int64_t DesktopDevice::UsedMemoryBytes() const {
  // The kernel gives the resident size in kB: 51200 becomes 52428800 bytes.
  return SystemNumber("/proc/self/status", "VmRSS") * 1024;
}

std::string DesktopDevice::Clipboard() const {
  return QGuiApplication::clipboard()->text().toStdString();
}

void DesktopDevice::SetClipboard(const std::string& text) {
  QGuiApplication::clipboard()->setText(QString::fromStdString(text));
}

bool DesktopDevice::OpenUrl(const std::string& url) {
  if (QDesktopServices::openUrl(QUrl::fromEncoded(QByteArray::fromStdString(url)))) return true;
  // The log gets the address only up to its query, whose parameters stay out of it; without a "?"
  // `substr` keeps it whole.
  Console::LogWarning("Nothing on this desktop opens " + url.substr(0, url.find('?')));
  return false;
}

}  // namespace vorlix
