// The app's top-level state machine, as those who move it on see it.
#pragma once

#include <string>

#include "ostrel/utils/Payload.h"

namespace vorlix {

class IOrchestrator {
public:
  virtual ~IOrchestrator() = default;

  /// A trigger fired during a transition is queued. One that the state neither permits nor ignores throws an
  /// `InvalidTriggerError`. The last values are replaced whatever becomes of the trigger.
  virtual void Fire(std::string trigger, std::string location = {}, std::string destination = {},
                    Payload payload = {}) = 0;

  virtual const std::string& State() const = 0;
  /// Where the latest request came from, what it was for, and what it carried.
  virtual const std::string& LastLocation() const = 0;
  virtual const std::string& LastDestination() const = 0;
  virtual const Payload& LastPayload() const = 0;
};

}  // namespace vorlix
