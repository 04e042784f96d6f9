// The main music, which fades in on the dashboard and out before a game; and the tasks that ask for that.
#pragma once

#include "ostrel/orchestration/AbstractTask.h"

namespace vorlix {

class IMusicController {
public:
  virtual ~IMusicController() = default;

  virtual void StopMainMusic() = 0;
  virtual void PlayMainMusic() = 0;
};

/// Neither task waits for the fade.
class PlayMainMusicTask final : public TimedAbstractTask {
public:
  explicit PlayMainMusicTask(IMusicController& music) : _music(music) {}

  void Execute() override;

private:
  IMusicController& _music;
};

class StopMainMusicTask final : public TimedAbstractTask {
public:
  explicit StopMainMusicTask(IMusicController& music) : _music(music) {}

  void Execute() override;

private:
  IMusicController& _music;
};

}  // namespace vorlix
