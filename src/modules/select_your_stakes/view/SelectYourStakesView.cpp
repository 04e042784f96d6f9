/*
 * Lets the player pick a ring table by stake, seats and speed, and opens it as a room. Enabling
 * the view requests the tables; SetUpSelectYourStakes feeds them to _choice and sizes the slider,
 * and from then on slider moves and balance updates refresh the texts and the play and buy
 * buttons. Pressing play looks up the matching option, stores it in the poker model and then loads
 * the room.
 */
#include "modules/select_your_stakes/view/SelectYourStakesView.h"

#include "modules/rooms/IRoomActivationService.h"
#include "modules/signals/PokerSignals.h"
#include "ostrel/balance/IBalanceModel.h"
#include "ostrel/logging/OrlundLog.h"
#include "ostrel/screens/IScreenManager.h"
#include "ostrel/utils/FormattingTools.h"
#include "platform/runtime/SignalBus.h"

namespace vorlix {
namespace {

// Shared by the start in OnEnable and the end in SendSelectedStakes, so that both name the same
// flow.
constexpr CrashAnalyticsFlow SelectYourStakesCrashAnalytics{"SELECT_YOUR_STAKES"};
constexpr char FromWhere[] = "SelectYourStakes";
constexpr char Trigger[] = "Configuration";

// The fraction is cut off before formatting, so 2.5 is formatted as 2.
QString Coins(double amount) {
  return QString::fromStdString(
      FormattingTools::FormatCoins(static_cast<std::int64_t>(amount), CoinFormat::B_M_K_C, DecimalAmount::Single));
}

}  // namespace

void SelectYourStakesView::Inject(Container& container) {
  _model = &container.Get<ISelectYourStakesModel>();
  _service = &container.Get<ISelectYourStakesService>();
  _screens = &container.Get<IScreenManager>();
  _balances = &container.Get<IBalanceModel>();
  _rooms = &container.Get<IRoomActivationService>();
  _bus = &container.Get<SignalBus>();
  _subscriptions += playButton->Clicked.Subscribe([this] { SendSelectedStakes(); });
  _subscriptions += playersButton->Clicked.Subscribe([this] { PlayerButtonClicked(); });
  _subscriptions += speedButton->Clicked.Subscribe([this] { SpeedButtonClicked(); });
  _subscriptions += optionsSlider->ValueChanged.Subscribe([this](double) {
    if (hasStakes) UpdateSelectYourStakesView();
  });
  _subscriptions += _balances->BalanceUpdatedStream.Subscribe([this](const BalanceUpdate&) {
    // A balance update can arrive before the tables do, and without steps there is no stake to
    // compare it with.
    if (hasStakes) UpdateSelectYourStakesView();
  });
}

void SelectYourStakesView::OnEnable() {
  OrlundLog::BeginUserFlow(SelectYourStakesCrashAnalytics);
  optionsSlider->SetValueWithoutNotify(0);
  // Locked until the tables are in. If the request fails it stays locked, and only the spinner
  // goes away.
  optionsSlider->interactable = false;
  _service->GetAllAvailableTableConfigs(_lifetime.Guard([this] { SetUpSelectYourStakes(); }),
                                        _lifetime.Guard([this] { _screens->HideSpinner(); }));
  _screens->ShowSpinner();
}

void SelectYourStakesView::SetUpSelectYourStakes() {
  _choice.SetOptions(_model->TableConfigList());
  hasStakes = !_choice.Steps().empty();
  optionsSlider->minimum = 0;
  // The size becomes an int before the subtraction, since an unsigned 0 - 1 would wrap. Five steps
  // give positions 0 to 4; no steps give 0.
  optionsSlider->maximum = std::max(0, static_cast<int>(_choice.Steps().size()) - 1);
  optionsSlider->SetValueWithoutNotify(0);
  UpdateButtons();
  // Called directly, because the slider was set without notifying its listeners.
  UpdateSelectYourStakesView();
  _screens->HideSpinner();
  optionsSlider->interactable = hasStakes;
  _bus->Fire<PokerTableConfigEnterSignal>();
}

void SelectYourStakesView::UpdateSelectYourStakesView() {
  if (_choice.SelectStep(static_cast<int>(optionsSlider->value))) UpdateButtons();
  const StakeSliderData* step = _choice.CurrentStep();
  // No steps means no stake to show, so neither playing nor buying chips is offered.
  if (!step) {
    playButton->SetActive(false);
    buyChipsButton->SetActive(false);
    return;
  }
  // The small blind is taken as half the big one, so a big blind of 200 gives 100 and 200.
  stakesText = Coins(step->BigBlind / 2) + "/" + Coins(step->BigBlind);
  buyInText = Coins(step->BuyInMin) + "/" + Coins(step->BuyInMax);
  // A balance equal to the minimum buy-in is enough. The two buttons are set to opposite states,
  // so the player can either play or buy chips.
  const bool affordable = step->BuyInMin <= static_cast<double>(_balances->GetBalance(KSTBalanceType::CHIP));
  playButton->SetActive(affordable);
  buyChipsButton->SetActive(!affordable);
}

void SelectYourStakesView::UpdateButtons() {
  playersText = QString::number(_choice.SelectedPlayers());
  speedText = QString::fromStdString(_choice.SelectedSpeed());
}

void SelectYourStakesView::PlayerButtonClicked() {
  OrlundLog::LeaveBreadcrumbTrail();
  _choice.NextPlayers();
  UpdateButtons();
}

void SelectYourStakesView::SpeedButtonClicked() {
  OrlundLog::LeaveBreadcrumbTrail();
  _choice.NextSpeed();
  UpdateButtons();
}

void SelectYourStakesView::SendSelectedStakes() {
  _bus->Fire(PokerTableTriggerSignal{.FromWhere = FromWhere, .Trigger = Trigger});
  const PokerTableOptionsVO* option =
      _choice.MatchingOption([](const PokerTableOptionsVO& candidate, const StakeSliderData& step) {
        // This test compares the big blind alone, not the buy-in range that
        // PokerTableConfigBelongsTo also looks at.
        return candidate.BigBlind == step.BigBlind;
      });
  if (option) {
    // Has to come before LoadRoom, because the next ring game takes its table from the poker
    // model.
    _service->PopulatePokerRoomOptions(option->Id, option->PokerMode);
    _bus->Fire(PokerTableConfigSuccessSignal{.Id = option->Id,
                                             .Speed = option->SpeedMode,
                                             .BigBlind = option->BigBlind,
                                             .MinBuyIn = option->BuyInMin,
                                             .MaxBuyIn = option->BuyInMax,
                                             .TotalSeats = option->Players});
  }
  // The flow ends even when no table matched; in that case no room is loaded.
  OrlundLog::EndUserFlow(SelectYourStakesCrashAnalytics);
  // The table is the room: its loading is timed from here, and named after it.
  if (option) _rooms->LoadRoom(option->Id, FromWhere, Trigger);
}

}  // namespace vorlix
