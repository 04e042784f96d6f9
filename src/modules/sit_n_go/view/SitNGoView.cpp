/*
 * Runs the Sit-n-Go lobby from the fetch of the offer to the loading of the chosen table. Each
 * time it is enabled it has the service refill the model, and SetUpSitNGo then hands the list to
 * _choice, which holds the selected level, player count and speed. Slider moves and balance
 * updates go through UpdateSitNGoView, while the two cycling buttons need only UpdateButtons.
 * Pressing play stores the matching tournament in the poker model before the room is loaded.
 */
#include "modules/sit_n_go/view/SitNGoView.h"

#include <fmt/format.h>

#include "modules/rooms/IRoomActivationService.h"
#include "modules/signals/PokerSignals.h"
#include "ostrel/balance/IBalanceModel.h"
#include "ostrel/logging/OrlundLog.h"
#include "ostrel/screens/IScreenManager.h"
#include "ostrel/utils/FormattingTools.h"
#include "platform/runtime/SignalBus.h"

namespace vorlix {
namespace {

constexpr CrashAnalyticsFlow SitNGoCrashAnalyticsFlow{"SIT_N_GO"};
// Goes into the trigger signal and into LoadRoom alike, so both name the same origin.
constexpr char FromWhere[] = "SitNGo";
constexpr char Trigger[] = "Configuration";

QString Coins(std::int64_t amount) {
  return QString::fromStdString(FormattingTools::FormatCoins(amount, CoinFormat::B_M_K_C, DecimalAmount::Single));
}

// "5 buy-ins of 10K: 45K in prizes for the top 2, 5K fee", so that the player sees where the entries go.
QString StakesText(const PokerSitNGoOptionsVO& option) {
  std::string text =
      fmt::format("{} buy-ins of {}: {} in prizes for the top {}", option.Players, Coins(option.BuyIn).toStdString(),
                  Coins(option.PrizePool()).toStdString(), option.PlacesPaid());
  // A fee of 0 or less is left out of the text.
  if (option.Fee() > 0) text += fmt::format(", {} fee", Coins(option.Fee()).toStdString());
  return QString::fromStdString(text);
}

}  // namespace

void SitNGoView::Inject(Container& container) {
  _model = &container.Get<ISitNGoModel>();
  _service = &container.Get<ISitNGoService>();
  _screens = &container.Get<IScreenManager>();
  _balances = &container.Get<IBalanceModel>();
  _rooms = &container.Get<IRoomActivationService>();
  _bus = &container.Get<SignalBus>();
  _subscriptions += playButton->Clicked.Subscribe([this] { SendSelectedStakes(); });
  _subscriptions += playersButton->Clicked.Subscribe([this] { PlayerButtonClicked(); });
  _subscriptions += speedButton->Clicked.Subscribe([this] { SpeedButtonClicked(); });
  // Ignored while there are no tournaments, as there is no level to show.
  _subscriptions += optionsSlider->ValueChanged.Subscribe([this](double) {
    if (hasTournaments) UpdateSitNGoView();
  });
  // A new balance can cross the buy-in of the selected level, and then the play and buy-chips
  // buttons must change places.
  _subscriptions += _balances->BalanceUpdatedStream.Subscribe([this](const BalanceUpdate&) {
    if (hasTournaments) UpdateSitNGoView();
  });
}

void SitNGoView::OnEnable() {
  OrlundLog::BeginUserFlow(SitNGoCrashAnalyticsFlow);
  optionsSlider->SetValueWithoutNotify(0);
  // Locked until SetUpSitNGo finds at least one tournament. After a failed fetch it stays locked
  // for the rest of the visit.
  optionsSlider->interactable = false;
  _service->GetAllAvailableSitNGoConfigs(_lifetime.Guard([this] { SetUpSitNGo(); }),
                                         _lifetime.Guard([this] { _screens->HideSpinner(); }));
  _screens->ShowSpinner();
}

void SitNGoView::SetUpSitNGo() {
  _choice.SetOptions(_model->TableConfigList());
  hasTournaments = !_choice.Steps().empty();
  optionsSlider->minimum = 0;
  // Steps count from 0, so three levels give a range of 0 to 2. The lower bound keeps an empty
  // list from giving -1.
  optionsSlider->maximum = std::max(0, static_cast<int>(_choice.Steps().size()) - 1);
  // Silent, because hasTournaments may already be true and the handler would refresh a view that
  // is refreshed just below.
  optionsSlider->SetValueWithoutNotify(0);
  // Matters for an empty offer: UpdateSitNGoView then returns before its own call, and the texts
  // of the last visit would stay.
  UpdateButtons();
  UpdateSitNGoView();
  _screens->HideSpinner();
  optionsSlider->interactable = hasTournaments;
  _bus->Fire<PokerTableConfigEnterSignal>();
}

void SitNGoView::UpdateSitNGoView() {
  // Comes first, since everything below is read from the selected level. The cast drops a
  // fraction, so 1.9 selects step 1.
  _choice.SelectStep(static_cast<int>(optionsSlider->value));
  const SitNGoSliderData* level = _choice.CurrentStep();
  if (!level) {
    playButton->SetActive(false);
    buyChipsButton->SetActive(false);
    return;
  }
  buyInText = Coins(level->BuyIn);
  firstPrizeText = Coins(level->FirstPrize);
  secondPrizeText = Coins(level->SecondPrize);
  UpdateButtons();
  // Having exactly the buy-in is enough: at a buy-in of 10000, a balance of 10000 shows the play
  // button and 9999 the buy-chips button. With a level selected, exactly one of the two is active.
  const bool affordable = _balances->GetBalance(KSTBalanceType::CHIP) >= level->BuyIn;
  playButton->SetActive(affordable);
  buyChipsButton->SetActive(!affordable);
}

void SitNGoView::UpdateButtons() {
  playersText = QString::number(_choice.SelectedPlayers());
  speedText = QString::fromStdString(_choice.SelectedSpeed());
  const PokerSitNGoOptionsVO* option = SelectedOption();
  stakesText = option ? StakesText(*option) : QString();
}

const PokerSitNGoOptionsVO* SitNGoView::SelectedOption() const {
  return _choice.MatchingOption([](const PokerSitNGoOptionsVO& candidate, const SitNGoSliderData& level) {
    return candidate.BuyIn == level.BuyIn;
  });
}

// Leaves the buy-in, the prizes and the affordability alone, as those come from the slider's
// level.
void SitNGoView::PlayerButtonClicked() {
  OrlundLog::LeaveBreadcrumbTrail();
  _choice.NextPlayers();
  UpdateButtons();
}

void SitNGoView::SpeedButtonClicked() {
  OrlundLog::LeaveBreadcrumbTrail();
  _choice.NextSpeed();
  UpdateButtons();
}

void SitNGoView::SendSelectedStakes() {
  _bus->Fire(PokerTableTriggerSignal{.FromWhere = FromWhere, .Trigger = Trigger});
  // Null if no tournament fits the selection; then nothing is stored and no room is loaded, but
  // the trigger signal has been sent and the user flow still ends.
  const PokerSitNGoOptionsVO* option = SelectedOption();
  if (option) {
    // Must precede LoadRoom, because the next table asks for whatever tournament the poker model
    // holds.
    _service->PopulatePokerRoomOptions(*option);
    const auto prize = [&](std::size_t index) {
      return index < option->Prizes.size() ? static_cast<double>(option->Prizes[index].Value) : 0.0;
    };
    _bus->Fire(PokerTableConfigSuccessSignal{.FirstPrize = prize(0),
                                             .SecondPrize = prize(1),
                                             .Id = option->Id,
                                             .Speed = option->SpeedMode,
                                             .MinBuyIn = static_cast<double>(option->BuyIn),
                                             .TotalSeats = option->Players});
  }
  OrlundLog::EndUserFlow(SitNGoCrashAnalyticsFlow);
  // The tournament's table is the room: its loading is timed from here, and named after it.
  if (option) _rooms->LoadRoom(option->Id, FromWhere, Trigger);
}

}  // namespace vorlix
