// Fills the gigs popup, and refills it whenever the gigs are fetched again.
#pragma once

#include "modules/gigs/IGigsService.h"
#include "modules/gigs/view/GigsViews.h"
#include "modules/signals/GigSignals.h"
#include "platform/runtime/SignalBus.h"

namespace vorlix {

class GigsPresenter final : public Presenter<GigsPopupView> {
public:
  GigsPresenter(IGigsService& gigs, SignalBus& signalBus) : _gigs(gigs), _signalBus(signalBus) {}

  void RegisterView(GigsPopupView& view) override {
    Presenter::RegisterView(view);
    ShowGigs();
    _signalBus.Fire(GigsPanelOpenSignal{});
    // Gigs already loaded were shown above; this covers fetches that finish while the popup is
    // open.
    _subscriptions += _gigs.GigsUpdated.Subscribe([this] { ShowGigs(); });
  }

  void Dispose() override {
    // No view means that none was registered or that Dispose has already run, so the closed signal
    // is not fired twice.
    if (!_view) return;
    Presenter::Dispose();
    _view = nullptr;
    _signalBus.Fire(GigsPanelClosedSignal{});
  }

private:
  void ShowGigs() {
    // Also needed for an empty list, or gigs that the service has cleared would stay on show.
    _view->Cleanup();
    if (!_gigs.Gigs().empty()) _view->PopulateGigs(_gigs.Gigs());
  }

  IGigsService& _gigs;
  SignalBus& _signalBus;
};

}  // namespace vorlix
