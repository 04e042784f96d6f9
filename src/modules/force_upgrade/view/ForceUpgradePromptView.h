// The popup that an outdated app stays on.
#pragma once

#include "ostrel/screens/view/PopupScreenView.h"
#include "ostrel/utils/Presenter.h"

namespace vorlix {

class ForceUpgradePromptView : public PopupScreenView {
  Q_OBJECT
  WIRED(vorlix::Button*, openStoreButton)

public:
  // Raised by the button; the presenter answers it, so the view knows nothing of the store.
  Event<> OpenStoreClicked;

protected:
  void Inject(Container& container) override {
    PopupScreenView::Inject(container);
    OnClick(openStoreButton, [this] { OpenStoreClicked.Raise(); });
    // The binding is transient, so each popup has a presenter of its own, which `_presenter` keeps
    // alive.
    _presenter = container.Make<Presenter<ForceUpgradePromptView>>();
    _presenter->RegisterView(*this);
  }

private:
  std::shared_ptr<Presenter<ForceUpgradePromptView>> _presenter;
};

}  // namespace vorlix
