// Drives the gigs widget: its notification, one milestone toaster after another, and claiming rewards.
#pragma once

#include <deque>

#include "modules/gigs/IGigsService.h"
#include "modules/gigs/view/GigsViews.h"
#include "ostrel/screens/IPopupService.h"
#include "platform/runtime/SignalBus.h"

namespace vorlix {

// Holds references to its services and owns only the toaster queue, so the services must outlive
// it.
class GigsWidgetPresenter final : public Presenter<GigsWidgetView> {
public:
  static constexpr char OnClaimErrorPopupTitle[] = "We hit a snag!";
  static constexpr char OnClaimErrorPopupParagraph[] = "The reward couldn't be claimed. Please, try again later.";
  static constexpr char GigsPopup[] = "Gigs_popup";

  GigsWidgetPresenter(IPopupService& popups, IGigsService& gigs, SignalBus& signalBus)
      : _popups(popups), _gigs(gigs), _signalBus(signalBus) {}

  void RegisterView(GigsWidgetView& view) override;
  void Dispose() override;

private:
  void RefreshNotification();
  void OnMilestoneReached(const MilestoneToasterParams& params);
  void ShowNextMilestone();
  void OnWidgetClicked();
  void CollectReward();
  void CompleteCollection(const GigPtr& gig);

  IPopupService& _popups;
  IGigsService& _gigs;
  SignalBus& _signalBus;
  // Toasters that wait for the one on screen, oldest first. The one being shown has already been
  // taken out.
  std::deque<MilestoneToasterParams> _milestonesQueue;
  // Stays true from one toaster to the next and falls only when a fill ends with the queue empty.
  bool _showingMilestone = false;
};

}  // namespace vorlix
