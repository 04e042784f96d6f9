// Restores the player's volumes at start-up.
#pragma once

#include "ostrel/audio_manager/IAudioManagerService.h"
#include "ostrel/orchestration/AbstractTask.h"

namespace vorlix {

class InitAudioManagerServiceTask final : public TimedAbstractTask {
public:
  explicit InitAudioManagerServiceTask(IAudioManagerService& manager) : _manager(manager) {}

  /// Completes even when the volumes could not be restored.
  void Execute() override;

private:
  IAudioManagerService& _manager;
};

}  // namespace vorlix
