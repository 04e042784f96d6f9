// The Linux desktop that the game runs on.
#pragma once

#include "platform/desktop/internal/ScreenSaverInhibitor.h"
#include "platform/device/IDevice.h"

namespace vorlix {

class DesktopDevice final : public IDevice {
public:
  explicit DesktopDevice(FrameLoop& loop) : _screenSaver(loop) {}

  DeviceFacts Facts() const override;
  std::int64_t UsedMemoryBytes() const override;
  /// The loopback network, on which the sandbox listens, is always there.
  bool IsNetworkReachable() const override { return true; }

  std::string Clipboard() const override;
  void SetClipboard(const std::string& text) override;
  bool OpenUrl(const std::string& url) override;

protected:
  void HoldScreenAwake(bool hold) override { _screenSaver.Hold(hold); }

private:
  ScreenSaverInhibitor _screenSaver;
};

}  // namespace vorlix
