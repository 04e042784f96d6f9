// The button with which a guest connects a social account.
#pragma once

#include "ostrel/utils/Presenter.h"
#include "platform/scene/Widgets.h"

namespace vorlix {

class FBUpgradeView : public Component {
  Q_OBJECT
  WIRED(vorlix::Button*, button)
  SHOWN(bool, connected, false)

public:
  Event<> ButtonClicked;

protected:
  void Inject(Container& container) override;
  void OnDestroy() override { _presenter->Dispose(); }

private:
  std::shared_ptr<Presenter<FBUpgradeView>> _presenter;
};

}  // namespace vorlix
