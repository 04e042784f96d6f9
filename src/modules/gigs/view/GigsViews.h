// The gigs on screen: the popup that lists them, its rows, and the widget with its milestone toaster.
#pragma once

#include "modules/gigs/Gig.h"
#include "ostrel/assets/IInitializableAsset.h"
#include "ostrel/controls/view/TimerView.h"
#include "ostrel/screens/view/PopupScreenView.h"
#include "ostrel/utils/Presenter.h"

namespace vorlix {

class IBalanceFXService;
class IBalanceModel;

class GigItemView : public Component {
  Q_OBJECT
  WIRED(vorlix::TimerView*, timer)
  SHOWN(QString, type, {})
  SHOWN(QString, description, {})
  SHOWN(QString, progressText, {})
  /// From 0; 1 and above is finished, which the row shows with its complete bar and a bigger knob.
  SHOWN(double, progressValue, 0)

public:
  void SetGigData(const std::string& typeText, const std::string& descriptionText, const std::string& progressText,
                  double value, std::int64_t startTimeMs, std::int64_t currentTimeMs, std::int64_t endTimeMs);
};

/// Ready as soon as it has started: its list is the service's, which it has at hand.
class GigsPopupView : public PopupScreenView, public IInitializableAssetModel {
  Q_OBJECT
  WIRED_LIST(vorlix::GigItemView, gigViews)
  /// The message that stands in for the list.
  SHOWN(bool, noGigs, true)

public:
  static constexpr std::size_t StandardAmountOfGigs = 4;

  /// Hides every row and shows the message.
  void Cleanup();
  /// Only a list of exactly `StandardAmountOfGigs` is shown.
  void PopulateGigs(const std::vector<GigPtr>& gigs);

protected:
  void Start() override;
  void OnDestroy() override;

private:
  std::shared_ptr<Presenter<GigsPopupView>> _presenter;
};

class GigMilestoneToasterView : public Component {
  Q_OBJECT
  TUNED(double, secondsToStartFilling, 1)
  TUNED(double, secondsToFill, 1)
  TUNED(double, secondsAfterFill, 1)
  SHOWN(QString, progressText, {})
  SHOWN(QString, description, {})
  SHOWN(double, fill, 0)
  /// While a toaster plays.
  SHOWN(bool, showing, false)

public:
  /// Fills the bar from the previous milestone to this one, then runs the request's `OnFillComplete`.
  void SetParams(MilestoneToasterParams params);

private:
  Routine Play(MilestoneToasterParams params);
};

struct GigRewardClaimParams {
  std::int64_t RewardAmount = 0;
  GigType Type = GigType::DAILY;
  Action OnClose;
};

class GigsWidgetView : public Component {
  Q_OBJECT
  WIRED(vorlix::Button*, widgetButton)
  WIRED(vorlix::Button*, weeklyPrizeButton)
  WIRED(vorlix::GigMilestoneToasterView*, milestoneToaster)
  WIRED(vorlix::Animator*, animator)
  /// Where the chips of a daily reward fly from.
  WIRED(QQuickItem*, dailyRewardOrigin)
  SHOWN(QString, dailyReward, {})
  SHOWN(QString, weeklyReward, {})

public:
  static constexpr char AnimatorPendingPrizeBool[] = "PrizePending";
  static constexpr char AnimatorAllCompleteTrigger[] = "AllComplete";
  static constexpr char AnimatorCompleteCloseTrigger[] = "CompleteClose";
  static constexpr char AnimatorWeeklyPrizeBool[] = "WeeklyPrize";
  static constexpr char AnimatorShowFillBarTrigger[] = "ShowFillBar";
  static constexpr char AnimatorShowDailyPrizeTrigger[] = "ShowDailyPrize";
  static constexpr char AnimatorGigCompleteBool[] = "GigComplete";

  Event<> WidgetButtonClicked;

  void EnableButton(bool enable) { widgetButton->interactable = enable; }
  void SetPendingPrize(bool pending) { animator->SetBool(AnimatorPendingPrizeBool, pending); }
  void SetAllGigsComplete() { animator->SetTrigger(AnimatorAllCompleteTrigger); }
  void SetCompleteClose() { animator->SetTrigger(AnimatorCompleteCloseTrigger); }
  void ShowMilestone(MilestoneToasterParams params);
  void ShowRewardClaim(GigRewardClaimParams params);
  /// Ends the reward presentation: the daily one's animation calls it as it ends, the weekly one's button.
  Q_INVOKABLE void CloseReward();

protected:
  void Inject(Container& container) override;
  void Start() override;
  void OnDestroy() override;

private:
  IBalanceFXService* _chipsFX = nullptr;
  IBalanceModel* _balanceModel = nullptr;
  std::vector<Action> _rewardClosed;
  std::shared_ptr<Presenter<GigsWidgetView>> _presenter;
};

}  // namespace vorlix
