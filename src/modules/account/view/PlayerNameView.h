// The local player's nickname, kept up to date.
#pragma once

#include "platform/scene/Component.h"

namespace vorlix {

class PlayerNameView : public Component {
  Q_OBJECT
  SHOWN(QString, nickname, {})

protected:
  void Inject(Container& container) override;
};

}  // namespace vorlix
