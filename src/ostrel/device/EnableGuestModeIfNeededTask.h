// Lets the native side switch guest mode on, before anything reads it.
#pragma once

#include "ostrel/device/INativeInterface.h"
#include "ostrel/orchestration/AbstractTask.h"

namespace vorlix {

class EnableGuestModeIfNeededTask final : public TimedAbstractTask {
public:
  explicit EnableGuestModeIfNeededTask(INativeInterface& nativeInterface) : _nativeInterface(nativeInterface) {}

  void Execute() override {
    TimedAbstractTask::Execute();
    if (_nativeInterface.ShouldEnableGuestMode()) _nativeInterface.EnableGuestMode();
    Complete();
  }

private:
  INativeInterface& _nativeInterface;
};

}  // namespace vorlix
