// Moves the app on from inside a sequence.
#pragma once

#include "ostrel/logging/OrlundLog.h"
#include "ostrel/orchestration/AbstractTask.h"

namespace vorlix {

struct FireTriggerTaskException : HandledException {};

class FireTriggerTask final : public TimedAbstractTask, public IAbortable {
public:
  explicit FireTriggerTask(std::string trigger, std::string location = {}, std::string destination = {},
                           Payload payload = {});

  void Inject(Container& container) override;
  void Execute() override;
  /// Completes without firing.
  void Abort() override;

private:
  std::string _trigger;
  std::string _location;
  std::string _destination;
  Payload _payload;
};

}  // namespace vorlix
