/*
 * Fills the panels around the table from PokerModel and from the events of IPokerService.
 * WaitingForPlayersView builds one card per seat in Start, refills the cards on every player
 * update and hands over to the _onFull callback when the tournament starts. SitNGoInfoView shows
 * blinds and a countdown each time Refresh is called, until the tournament ends. SitNGoResultView
 * shows place and prize, then leads to another game or to the dashboard. Amounts go through Short,
 * and the waiting room and the result screen share StakesText.
 */
#include "modules/poker_room/view/SideViews.h"

#include "modules/avatars/IAvatarService.h"
#include "modules/poker/IPokerService.h"
#include "modules/poker/PokerModel.h"
#include "ostrel/controls/view/TimerView.h"
#include "ostrel/orchestration/IOrchestrator.h"
#include "ostrel/orchestration/KSTState.h"
#include "ostrel/screens/IPopupService.h"
#include "ostrel/utils/FormattingTools.h"
#include "platform/scene/Scene.h"

namespace vorlix {

using FormattingTools::FormatCoins;
namespace {

std::string Short(std::int64_t amount, CoinFormat format = CoinFormat::B_M_K_C) {
  return FormatCoins(amount, format, DecimalAmount::Single);
}

/// "Buy-in 10K · prizes 45K for the top 2 · fee 5K": where the entries of a full table go.
QString StakesText(const std::optional<PokerSitNGoOptionsVO>& options) {
  // Without options or a positive buy-in the text is empty, so no stakes of zero are shown.
  if (!options || options->BuyIn <= 0) return {};
  std::string text = "Buy-in " + Short(options->BuyIn) + " · prizes " + Short(options->PrizePool()) + " for the top " +
                     std::to_string(options->PlacesPaid());
  if (options->Fee() > 0) text += " · fee " + Short(options->Fee());
  return QString::fromStdString(text);
}

}  // namespace

void PokerLobbyView::Show(const char* text) {
  if (text) infoText = text;
  SetActive(true);
}

// The figure and avatarId stay, so a later SetData with the same id uses the figure again.
void SitNGoPlayerView::Hide() {
  nameText = "";
  filled = false;
}

void SitNGoPlayerView::Inject(Container& container) {
  _avatars = container.TryGet<IAvatarService>();
}

void SitNGoPlayerView::SetData(const std::string& nickname, const std::string& id) {
  if (_figure && avatarId->toStdString() != id) {
    GetScene().Destroy(std::exchange(_figure, nullptr));
    hasFigure = false;
  }
  // A load still running may be for another id, and its figure must not land on this card.
  _loading.Cancel();
  nameText = nickname;
  filled = true;
  avatarId = id;
  if (_figure || !_avatars || !avatarParent) return;
  _loading = _avatars->InstantiatedAvatarUI(id, TablePosition::Center, *avatarParent, [this](QQuickItem* figure) {
    _loading.Cancel();
    if (!figure) return;
    _figure = figure;
    figure->setObjectName("AvatarInstance");
    figure->setScale(1);
    hasFigure = true;
  });
}

void WaitingForPlayersView::Inject(Container& container) {
  _poker = &container.Get<IPokerService>();
  _model = &container.Get<PokerModel>();
  _orchestrator = &container.Get<IOrchestrator>();
  _popups = &container.Get<IPopupService>();
}

void WaitingForPlayersView::LeaveBeforeTheStart(IPokerService& poker, IPopupService& popups,
                                                IOrchestrator& orchestrator, std::int64_t buyIn) {
  // The seat goes at once, so that the Sit-n-Go cannot start under the notice and keep the buy-in. A dialog shown
  // before the dashboard would close with the table, so this one leads there.
  poker.Disconnect();
  popups.ShowMessageDialog(
      "Buy-in returned",
      "You left before the Sit-n-Go started, so your buy-in of " + Short(buyIn) + " is back in your balance.", "OK",
      [&orchestrator] {
        // The notice can be answered after the room has been left, and only ROOM should lead to
        // the dashboard from here. The callback holds the orchestrator and not a view, so it does
        // not need the waiting room to be alive.
        if (orchestrator.State() == KSTState::ROOM) {
          orchestrator.Fire(KSTTrigger::LOAD_DASHBOARD, "", "", {});
        }
      });
}

void WaitingForPlayersView::Start() {
  const auto& options = _model->PokerSitNGoOptions;
  // Unknown options leave the default of 9 seats.
  if (options && options->Players > 0) _size = options->Players;
  const auto prize = [&](std::size_t i) -> std::int64_t {
    // A place without a listed prize shows as 0.
    return options && options->Prizes.size() > i ? options->Prizes[i].Value : 0;
  };
  firstPrizeText = Short(prize(0));
  secondPrizeText = Short(prize(1));
  stakesText = StakesText(options);
  for (int i = 0; i < _size; ++i) {
    auto& card = GetScene().Instantiate<SitNGoPlayerView>(*playerTemplate, cardContainer);
    card.Hide();
    _cards.push_back(&card);
  }
  _subscriptions += _poker->TournamentStarted.Subscribe([this] { StartGame(); });
  _subscriptions +=
      _poker->TournamentPlayersUpdated.Subscribe([this](const std::vector<PlayerDTO>& players) { OnPlayers(players); });
  // Until the first player update one seat counts as taken: a table of 9 starts with 8 missing.
  SetPending(_size - 1);
}

// A full table waits only for the first deal, and says so.
void WaitingForPlayersView::SetPending(int missing) {
  // More players than seats makes `missing` negative, which also counts as full.
  if (missing <= 0) {
    pendingText = fullText;
  } else if (missing == 1) {
    pendingText = lastWaitingText;
  } else {
    // replace() changes the string it is called on, so it works on a copy and the template keeps
    // its {0}.
    QString text = waitingText;
    pendingText = text.replace("{0}", QString::number(missing));
  }
}

void WaitingForPlayersView::OnPlayers(const std::vector<PlayerDTO>& players) {
  // The cards set the range: with 6 cards and 4 players, the last two cards are emptied and 2 are
  // reported missing. Players beyond the last card are not shown.
  for (std::size_t i = 0; i < _cards.size(); ++i) {
    if (i < players.size()) {
      const auto& profile = players[i].profile;
      // A player without a profile still fills the card, with an empty name and avatar id.
      _cards[i]->SetData(profile ? profile->nickname : "", profile ? profile->avatar : "");
    } else {
      _cards[i]->Hide();
    }
  }
  SetPending(_size - static_cast<int>(players.size()));
}

void WaitingForPlayersView::StartGame() {
  // The callback is taken out before it runs, so a second start event or call finds it empty and
  // does nothing.
  if (Action callback = std::exchange(_onFull, {})) callback();
}

void WaitingForPlayersView::OnBackPressed() {
  // Without options there is no buy-in to name in a notice, so this goes straight to the
  // dashboard.
  if (!_model->PokerSitNGoOptions) return _orchestrator->Fire(KSTTrigger::LOAD_DASHBOARD, "", "", {});
  LeaveBeforeTheStart(*_poker, *_popups, *_orchestrator, _model->PokerSitNGoOptions->BuyIn);
}

void SitNGoInfoView::Inject(Container& container) {
  _model = &container.Get<PokerModel>();
  _subscriptions += container.Get<IPokerService>().TournamentEnded.Subscribe([this](const TournamentResultsDTO&) {
    // Nothing in this class resets the flag, so a later Refresh cannot bring the panel back.
    _ended = true;
    panelShown = false;
  });
}

void SitNGoInfoView::Refresh() {
  if (!_model->IsTournament || _ended || !_model->State()) return;
  const TableConfigDTO& config = _model->State()->table_config;
  // Only the first level with time on its clock opens the panel; with 0 seconds it waits for a
  // later Refresh, though the texts below are filled in already.
  if (_firstUpdate && config.time_to_next_level > 0) {
    panelShown = true;
    _firstUpdate = false;
  }
  // One subscription serves all levels, and it is made before the countdown starts.
  if (!_timeUp) _timeUp = timer->CountDownEnded.Subscribe([this] { NoteTimeUp(); });
  // The note belongs to the level whose time ran out, so it goes as the clock starts again.
  clockNote = QString();
  timer->UpdateValues(0, config.time_to_next_level * 1000, 0);
  timer->StartCountdown();
  title = "Level " + std::to_string(config.tournament_level) + " Blinds + Ante:";
  currentLevel = Short(config.small_blind) + "/" + Short(config.big_blind) + "+" + Short(config.ante);
  nextLevel =
      ": " + Short(config.next_small_blind) + "/" + Short(config.next_big_blind) + "+" + Short(config.next_ante);
}

void SitNGoInfoView::NoteTimeUp() {
  const GameStatePtr& state = _model->State();
  // The countdown ends later than the Refresh that started it, so the state is looked up and
  // checked anew.
  if (!state) return;
  const TableConfigDTO& config = state->table_config;
  // Next figures equal to the current ones mean no further rise: 100/200+25 followed by the same
  // is the final level, while 150/300+25 makes this the last hand.
  const bool rises = config.next_small_blind != config.small_blind || config.next_big_blind != config.big_blind ||
                     config.next_ante != config.ante;
  clockNote = rises ? "Last hand" : "Final level";
}

void SitNGoResultView::Inject(Container& container) {
  _orchestrator = &container.Get<IOrchestrator>();
  _model = &container.Get<PokerModel>();
}

void SitNGoResultView::SetValues(int position, std::int64_t prize, Action playAgain) {
  placeText = QString::number(position);
  std::string suffix = FormattingTools::Ordinal(position);
  // std::toupper is undefined for negative values, hence the unsigned char parameter.
  std::ranges::transform(suffix, suffix.begin(), [](unsigned char c) { return std::toupper(c); });
  placeSuffix = suffix;
  prizeText = Short(prize);
  stakesText = StakesText(_model->PokerSitNGoOptions);
  _playAgain = std::move(playAgain);
}

void SitNGoResultView::OnPlayAgain() {
  // A second press does nothing until SetValues brings a new callback.
  if (Action callback = std::exchange(_playAgain, {})) callback();
}

void SitNGoResultView::OnBackPressed() {
  _orchestrator->Fire(KSTTrigger::LOAD_DASHBOARD, "", "", {});
}

}  // namespace vorlix
