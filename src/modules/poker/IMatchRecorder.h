// What the poker service asks of the debug time machine.
#pragma once

#include "modules/poker/MatchMessages.h"

namespace vorlix {

class IMatchRecorder {
public:
  virtual ~IMatchRecorder() = default;

  /// While it is, the server is asked for the god view of each match that is found.
  virtual bool Enabled() const = 0;
  /// While it is, live snapshots and kicks are dropped.
  virtual bool Replaying() const = 0;
  virtual void AddState(const GodViewDTO& data) = 0;
};

}  // namespace vorlix
