#include "ostrel/device/internal/KeepAliveService.h"

namespace vorlix {

void KeepAliveService::SetKeepAlive(bool keepAlive) {
  if (std::exchange(_keepAlive, keepAlive) == keepAlive) return;
  if (keepAlive) {
    _delayedCall.Cancel();
    _device.SetScreenMaySleep(false);
  } else {
    _delayedCall = _loop.After(0s, [this] { _device.SetScreenMaySleep(true); });
  }
}

}  // namespace vorlix
