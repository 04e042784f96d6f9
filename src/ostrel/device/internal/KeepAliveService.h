// The keep-alive switch, over the device's sleep setting.
#pragma once

#include "ostrel/device/IKeepAliveService.h"
#include "platform/device/IDevice.h"
#include "platform/runtime/FrameLoop.h"

namespace vorlix {

class KeepAliveService final : public IKeepAliveService {
public:
  KeepAliveService(IDevice& device, FrameLoop& loop) : _device(device), _loop(loop) {}

  bool KeepAlive() const override { return _keepAlive; }
  void SetKeepAlive(bool keepAlive) override;

private:
  IDevice& _device;
  FrameLoop& _loop;
  bool _keepAlive = false;
  Subscription _delayedCall;
};

}  // namespace vorlix
