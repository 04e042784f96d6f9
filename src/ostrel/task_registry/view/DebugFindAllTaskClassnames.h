// Lists the registered tasks on a debug screen.
#pragma once

#include "platform/scene/Component.h"

namespace vorlix {

class DebugFindAllTaskClassnames : public Component {
  Q_OBJECT
  /// A line for each task, and how long it took to list them.
  SHOWN(QString, text, {})
  SHOWN(QString, elapsed, {})

public:
  Q_INVOKABLE void OnClick();
};

}  // namespace vorlix
