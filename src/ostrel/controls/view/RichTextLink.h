// Opens the link that the player taps in a rich label.
#pragma once

#include "platform/device/IDevice.h"
#include "platform/scene/Widgets.h"

namespace vorlix {

class RichTextLink : public Component {
  Q_OBJECT
  /// When it is not set, the label that this component lies in.
  TUNED(vorlix::Label*, label, nullptr)

protected:
  void Inject(Container& container) override;
};

}  // namespace vorlix
