/*
 * Hands each task's request to the music controller and completes the task in the same call.
 */
#include "modules/game_audio/MainMusic.h"

#include "ostrel/logging/OrlundLog.h"

namespace vorlix {

void PlayMainMusicTask::Execute() {
  TimedAbstractTask::Execute();
  OrlundLog::LeaveBreadcrumbTrail();
  // Music that fails to start is logged, and the task still completes.
  try {
    _music.PlayMainMusic();
  } catch (const std::exception& error) {
    OrlundLog::LogHandledException(error);
  }
  Complete();
}

void StopMainMusicTask::Execute() {
  TimedAbstractTask::Execute();
  _music.StopMainMusic();
  Complete();
}

}  // namespace vorlix
