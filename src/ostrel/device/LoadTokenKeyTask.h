// Waits, without holding up the frame, for the key that opens the stored session, before anything reads the session.
#pragma once

#include "ostrel/orchestration/AbstractTask.h"
#include "platform/plugin/DesktopPlugin.h"

namespace vorlix {

class LoadTokenKeyTask final : public TimedAbstractTask {
public:
  explicit LoadTokenKeyTask(DesktopPlugin& plugin) : _plugin(plugin) {}

  void Execute() override {
    TimedAbstractTask::Execute();
    _plugin.LoadTokenKey(Completion());
  }

private:
  DesktopPlugin& _plugin;
};

}  // namespace vorlix
