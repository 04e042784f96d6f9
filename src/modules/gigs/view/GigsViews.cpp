/*
 * Puts gig data on screen and plays the widget's animations. The popup and the widget each make
 * their presenter in `Start`, register with it and dispose of it when destroyed; from then on the
 * presenter calls the view. Toasters run as a routine that reports its end through
 * `OnFillComplete`, while a claimed reward stays open until `CloseReward` runs the stored closing
 * actions.
 */
#include "modules/gigs/view/GigsViews.h"

#include <fmt/format.h>

#include "dorrix/json/DateTime.h"
#include "modules/wallet/IBalanceFXService.h"
#include "modules/wallet/view/ChipsFXViews.h"
#include "ostrel/balance/IBalanceModel.h"
#include "ostrel/logging/OrlundLog.h"
#include "ostrel/utils/FormattingTools.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/scene/Scene.h"

namespace vorlix {
namespace {

/// Milliseconds since the start of the year 1, the scale of the backend's dates.
std::int64_t MsOf(UtcTime time) {
  // A tick is 100 nanoseconds, so 10,000 of them make a millisecond.
  return dorrix::DateTime(time).Ticks() / 10'000;
}

std::string Short(std::int64_t amount) {
  return FormattingTools::FormatCoins(amount, CoinFormat::M_K_C, DecimalAmount::Single);
}

}  // namespace

void GigItemView::SetGigData(const std::string& typeText, const std::string& descriptionText,
                             const std::string& progressLine, double value, std::int64_t startTimeMs,
                             std::int64_t currentTimeMs, std::int64_t endTimeMs) {
  type = ToQt(typeText);
  description = ToQt(descriptionText);
  progressText = ToQt(progressLine);
  progressValue = value;
  // The timer takes the end before the current time, unlike this method. All three are plain
  // integers, so the compiler would not notice a swap.
  timer->UpdateValues(startTimeMs, endTimeMs, currentTimeMs);
}

void GigsPopupView::Start() {
  PopupScreenView::Start();
  OnClick(closeButton, [this] { StartClosePopup(); });
  SetState(InitializationState::Ready);
  _presenter = GetScene().Services().Make<Presenter<GigsPopupView>>();
  // Registered before `Ready` is raised, so that whoever waits for the popup finds it already
  // connected to its presenter.
  _presenter->RegisterView(*this);
  Ready.Raise(*this);
}

void GigsPopupView::OnDestroy() {
  PopupScreenView::OnDestroy();
  // Null when the view is destroyed before it has started.
  if (_presenter) _presenter->Dispose();
}

void GigsPopupView::Cleanup() {
  OrlundLog::LeaveBreadcrumbTrail();
  for (GigItemView* row : gigViews) row->SetActive(false);
  noGigs = true;
}

void GigsPopupView::PopulateGigs(const std::vector<GigPtr>& gigs) {
  // Returns without touching the rows, so after `Cleanup` a list of any other size leaves the
  // message in place.
  if (gigs.size() != StandardAmountOfGigs) return;
  noGigs = false;
  for (std::size_t i = 0; i < gigs.size() && i < static_cast<std::size_t>(gigViews.size()); ++i) {
    const IGig& gig = *gigs[i];
    GigItemView& row = *gigViews[static_cast<qsizetype>(i)];
    row.SetActive(true);
    row.SetGigData(fmt::format("{}: ends in ", gig.Type() == GigType::DAILY ? "DAILY" : "WEEKLY"), gig.Description(),
                   Short(gig.Progress()) + "/" + Short(gig.Target()),
                   gig.Target() > 0 ? static_cast<double>(gig.Progress()) / static_cast<double>(gig.Target()) : 1,
                   MsOf(gig.StartTime()), MsOf(gig.CurrentTime()), MsOf(gig.EndTime()));
  }
}

void GigMilestoneToasterView::SetParams(MilestoneToasterParams params) {
  // Ends a toaster that is still playing, so that two routines never drive the same bar.
  StopAllRoutines();
  StartRoutine(Play(std::move(params)));
}

Routine GigMilestoneToasterView::Play(MilestoneToasterParams params) {
  // Stays valid across the waits because `params` is taken by value and lives in the routine's own
  // frame.
  const IGig& gig = *params.Gig;
  // At least 1, so that a target of 0 cannot divide by zero.
  const double target = static_cast<double>(std::max<std::int64_t>(gig.Target(), 1));
  progressText = params.Milestone ? ToQt(params.Milestone->Name)
                                  : ToQt(fmt::format("{}/{}", Short(gig.Progress()), Short(gig.Target())));
  description = ToQt(gig.Description());
  showing = true;
  const double from = static_cast<double>(params.PreviousMilestoneTarget) / target;
  // Without a milestone the gig has just reached its target.
  const double to = static_cast<double>(params.Milestone ? params.Milestone->Target : gig.Target()) / target;
  // For a toaster from 5 to 10 in a gig of 20, the bar starts at 0.25 and ends at 0.5.
  fill = from;
  co_await WaitForSeconds(Seconds{secondsToStartFilling});
  for (double elapsed = 0; elapsed < secondsToFill; elapsed += Loop().DeltaTime().count()) {
    fill = from + (to - from) * elapsed / secondsToFill;
    co_await NextFrame();
  }
  // The loop ends once the time is used up, usually with the bar just short of its goal, so the
  // exact value is set here.
  fill = to;
  co_await WaitForSeconds(Seconds{secondsAfterFill});
  // Lowered before the callback, which may start the next toaster and raise it again.
  showing = false;
  Call(params.OnFillComplete);
}

void GigsWidgetView::Inject(Container& container) {
  _chipsFX = &container.Get<IBalanceFXService>();
  _balanceModel = &container.Get<IBalanceModel>();
}

void GigsWidgetView::Start() {
  _subscriptions += widgetButton->Clicked.Subscribe([this] { WidgetButtonClicked.Raise(); });
  _subscriptions += weeklyPrizeButton->Clicked.Subscribe([this] { CloseReward(); });
  _presenter = GetScene().Services().Make<Presenter<GigsWidgetView>>();
  _presenter->RegisterView(*this);
}

void GigsWidgetView::OnDestroy() {
  if (_presenter) _presenter->Dispose();
}

void GigsWidgetView::ShowMilestone(MilestoneToasterParams params) {
  // Set before `params` is moved away below. A milestone completes the gig only when its target is
  // the gig's own, such as 20 of 20.
  animator->SetBool(AnimatorGigCompleteBool,
                    params.Milestone ? params.Milestone->Target == params.Gig->Target() : params.Gig->IsFinished());
  milestoneToaster->SetParams(std::move(params));
  animator->SetTrigger(AnimatorShowFillBarTrigger);
}

void GigsWidgetView::ShowRewardClaim(GigRewardClaimParams params) {
  const bool weekly = params.Type == GigType::WEEKLY;
  animator->SetBool(AnimatorWeeklyPrizeBool, weekly);
  _rewardClosed = {std::move(params.OnClose)};
  const QString amount = ToQt(FormattingTools::FormatCoins(params.RewardAmount));
  if (weekly) {
    // A weekly prize stays up until its button is pressed, so clearing its flag joins the actions
    // to run on closing.
    _rewardClosed.push_back([this] { animator->SetBool(AnimatorWeeklyPrizeBool, false); });
    weeklyReward = amount;
    return;
  }
  dailyReward = amount;
  animator->SetTrigger(AnimatorShowDailyPrizeTrigger);
  // Not guarded: the widget may be gone before the chips land, and the reward must still show in the balance.
  _chipsFX->TriggerChips(CentreOf(*dailyRewardOrigin), [&balances = *_balanceModel, amount = params.RewardAmount] {
    balances.AdjustBalance(amount);
  });
}

void GigsWidgetView::CloseReward() {
  // The list is emptied before the actions run, so a second call finds nothing to repeat and an
  // action that opens a new reward does not disturb the loop.
  for (const Action& close : std::exchange(_rewardClosed, {})) Call(close);
}

}  // namespace vorlix
