/*
 * Runs the volume restore as a timed task; a standard exception is logged, so that the task still
 * completes.
 */
#include "ostrel/audio_manager/InitAudioManagerServiceTask.h"

#include "ostrel/logging/OrlundLog.h"

namespace vorlix {

void InitAudioManagerServiceTask::Execute() {
  TimedAbstractTask::Execute();
  try {
    _manager.Initialize();
  } catch (const std::exception& exception) {
    OrlundLog::LogHandledException(exception);
  }
  Complete();
}

}  // namespace vorlix
