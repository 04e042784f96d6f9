/*
 * Connects the gigs service to the widget. Service events refresh the notification and feed a
 * queue of milestone toasters, each of which starts the next when its fill ends. A click claims a
 * waiting reward, closes a widget that has nothing left to offer, or opens the popup, in that
 * order of preference.
 */
#include "modules/gigs/internal/GigsWidgetPresenter.h"

#include "modules/signals/GigSignals.h"
#include "ostrel/logging/OrlundLog.h"

namespace vorlix {

void GigsWidgetPresenter::RegisterView(GigsWidgetView& view) {
  Presenter::RegisterView(view);
  _subscriptions += view.WidgetButtonClicked.Subscribe([this] { OnWidgetClicked(); });
  _subscriptions +=
      _gigs.MilestoneReached.Subscribe([this](const MilestoneToasterParams& params) { OnMilestoneReached(params); });
  _subscriptions += _gigs.GigsUpdated.Subscribe([this] { RefreshNotification(); });
  // The dashboard may show the widget before any table has loaded the gigs: they are loaded first.
  _gigs.RetrieveGigs(false, _lifetime.Guard([this] {
    // A finished list alone does not remove the widget: an unclaimed reward keeps it, since it is
    // claimed by clicking here.
    if (!_gigs.IsActive() || (_gigs.AllGigsComplete() && !_gigs.UnclaimedRewards())) return _view->Destroy();
    RefreshNotification();
  }));
}

void GigsWidgetPresenter::Dispose() {
  Presenter::Dispose();
  // Queue and flag are reset together. A flag left true over an empty queue would keep later
  // milestones waiting for a toaster that never ends.
  _milestonesQueue.clear();
  _showingMilestone = false;
}

void GigsWidgetPresenter::RefreshNotification() {
  OrlundLog::LeaveBreadcrumbTrail();
  // Tested first because both conditions can hold at once, and the last reward must be claimable
  // before the widget shows that all is complete.
  if (_gigs.UnclaimedRewards()) return _view->SetPendingPrize(true);
  if (_gigs.AllGigsComplete()) return _view->SetAllGigsComplete();
  _view->SetPendingPrize(false);
}

void GigsWidgetPresenter::OnMilestoneReached(const MilestoneToasterParams& params) {
  OrlundLog::LeaveBreadcrumbTrail();
  RefreshNotification();
  _milestonesQueue.push_back(params);
  if (!_showingMilestone) ShowNextMilestone();
}

void GigsWidgetPresenter::ShowNextMilestone() {
  OrlundLog::LeaveBreadcrumbTrail();
  if (_milestonesQueue.empty()) {
    _showingMilestone = false;
    return;
  }
  MilestoneToasterParams next = std::move(_milestonesQueue.front());
  _milestonesQueue.pop_front();
  next.OnFillComplete = _lifetime.Guard([this] { ShowNextMilestone(); });
  // Copied before `next` is moved into the view, because the signal below still needs the gig.
  const GigPtr gig = next.Gig;
  _view->ShowMilestone(std::move(next));
  _signalBus.Fire(GigMilestoneAchievedSignal{gig});
  _showingMilestone = true;
}

void GigsWidgetPresenter::OnWidgetClicked() {
  OrlundLog::LeaveBreadcrumbTrail();
  if (_gigs.UnclaimedRewards()) return CollectReward();
  if (_gigs.AllGigsComplete()) {
    _view->SetCompleteClose();
    return Dispose();
  }
  _signalBus.Fire(GigsPanelTriggeredSignal{});
  _popups.ShowModalScreen(GigsPopup, /*enqueue=*/true, {}, {}, /*hasOwnDarkOverlay=*/true);
}

void GigsWidgetPresenter::CollectReward() {
  // Stops a second claim while this one runs. The button comes back when the reward presentation
  // closes or, after a failure, when the error dialog is dismissed.
  _view->EnableButton(false);
  OrlundLog::LeaveBreadcrumbTrail();
  _gigs.ClaimNextReward(_lifetime.Guard([this](const GigPtr& gig) {
    _view->ShowRewardClaim({.RewardAmount = gig->Reward().Amount,
                            .Type = gig->Type(),
                            .OnClose = _lifetime.Guard([this, gig] { CompleteCollection(gig); })});
  }),
                        _lifetime.Guard([this] {
                          _popups.ShowMessageDialog(OnClaimErrorPopupTitle, OnClaimErrorPopupParagraph, "OK",
                                                    _lifetime.Guard([this] { _view->EnableButton(true); }));
                        }));
}

void GigsWidgetPresenter::CompleteCollection(const GigPtr& gig) {
  _signalBus.Fire(GigRewardCollectedSignal{gig});
  _view->EnableButton(true);
  RefreshNotification();
}

}  // namespace vorlix
