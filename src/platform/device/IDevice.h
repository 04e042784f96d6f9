// The machine the game runs on, and the small favours it does.
#pragma once

#include <cstdint>
#include <string>
#include <utility>

namespace vorlix {

struct DeviceFacts {
  std::string Name = "Test device";
  std::string Model = "Desktop";
  std::string Manufacturer = "Unknown";
  std::string Architecture = "x86_64";
  std::string OperatingSystem = "Linux";
  /// Two capital letters.
  std::string Country = "US";
  /// Two small letters.
  std::string Language = "en";
  std::string ProcessorType = "Unknown";
  int ProcessorCount = 1;
  int ProcessorMegahertz = 0;
  int MemoryMegabytes = 0;
  /// From 0 to 1; -1 without a battery.
  double BatteryLevel = -1;
  int ScreenWidth = 1280;
  int ScreenHeight = 720;
  double ScreenDpi = 96;
};

class IDevice {
public:
  virtual ~IDevice() = default;

  virtual DeviceFacts Facts() const = 0;
  /// What this process holds in memory.
  virtual std::int64_t UsedMemoryBytes() const = 0;
  /// Whether there is a network to try; it does not promise that a server answers.
  virtual bool IsNetworkReachable() const = 0;

  virtual std::string Clipboard() const = 0;
  virtual void SetClipboard(const std::string& text) = 0;
  /// False when nothing on this machine opened it, such as a desktop without a browser.
  virtual bool OpenUrl(const std::string& url) = 0;

  /// A desktop has nothing that vibrates: it is only recorded.
  void Vibrate() { ++_vibrations; }
  int Vibrations() const { return _vibrations; }
  /// Recorded, and passed to the machine's own way of holding its screen awake where it has one.
  void SetScreenMaySleep(bool may) {
    if (std::exchange(_screenMaySleep, may) != may) HoldScreenAwake(!may);
  }
  bool ScreenMaySleep() const { return _screenMaySleep; }

protected:
  virtual void HoldScreenAwake(bool) {}

private:
  int _vibrations = 0;
  bool _screenMaySleep = true;
};

}  // namespace vorlix
