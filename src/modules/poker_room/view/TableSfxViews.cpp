/*
 * Turns table events into one-shot sounds. Fold and check sounds follow the table view's
 * PlayersUpdated event, while the Trigger methods wait to be called from outside. Pot and bet
 * sounds are picked by handing an amount, the big blind and two thresholds to TableRules, and the
 * result sound by handing it a snapshot of the hand. Each handler's Inject has to run first,
 * because it sets the model pointer that the other methods dereference.
 */
#include "modules/poker_room/view/TableSfxViews.h"

#include "modules/poker_room/TableRules.h"

namespace vorlix {
namespace {

// Gives 0 while there is no game state, so the size rule must accept a zero big blind.
std::int64_t BigBlindOf(const PokerModel& model) {
  const GameStatePtr& state = model.State();
  return state ? state->table_config.big_blind : 0;
}

// Returns one of its arguments by reference, so they must live for as long as the result is used.
const QString& BySize(TableRules::SoundSize size, const QString& small, const QString& medium, const QString& big) {
  switch (size) {
    case TableRules::SoundSize::Small: return small;
    case TableRules::SoundSize::Medium: return medium;
    case TableRules::SoundSize::Big: return big;
  }
  return small;
}

}  // namespace

void PokerTableSfxHandler::Inject(Container& container) {
  _model = &container.Get<PokerModel>();
  _sfx.Inject(container);
  _subscriptions += tableView->PlayersUpdated.Subscribe([this] { OnPlayersUpdated(); });
}

void PokerTableSfxHandler::OnPlayersUpdated() {
  const GameStatePtr& state = _model->State();
  // Leaving before the id is recorded lets a state that first comes without an action still be
  // heard once it has one.
  if (!state || !state->last_game_action) return;
  // A snapshot that only repeats the seats has no move of its own to be heard.
  if (state->id == std::exchange(_lastHeard, state->id)) return;
  if (state->last_game_action->op_code == OpCodes::Fold) _sfx.Play(foldSound);
  if (state->last_game_action->op_code == OpCodes::Check) _sfx.Play(checkSound);
}

void PokerTableSfxHandler::TriggerGatherPotSound() {
  const GameStatePtr& state = _model->State();
  // The pots are judged by their sum: pots of 700 and 500 at a big blind of 100 make 12 blinds,
  // between the default limits of 10 and 40.
  std::int64_t total = 0;
  if (state && state->pots) {
    for (const PotDTO& pot : *state->pots) total += pot.total;
  }
  const auto size = TableRules::SoundSizeOf(total, BigBlindOf(*_model), mediumPotBlinds, bigPotBlinds);
  _sfx.Play(BySize(size, gatherSmallSound, gatherMediumSound, gatherBigSound));
}

void ChipsStackSfxHandler::Inject(Container& container) {
  _model = &container.Get<PokerModel>();
  _sfx.Inject(container);
}

void ChipsStackSfxHandler::TriggerChipsSound() {
  const auto size =
      TableRules::SoundSizeOf(chipsStack->GetChipsAmount(), BigBlindOf(*_model), mediumBetBlinds, bigBetBlinds);
  _sfx.Play(BySize(size, smallSound, mediumSound, bigSound));
}

void PokerGameResultSfxHandler::Inject(Container& container) {
  _model = &container.Get<PokerModel>();
  _sfx.Inject(container);
}

void PokerGameResultSfxHandler::TriggerShowPanelSound() {
  const GameStatePtr& state = _model->State();
  if (!state) return;
  // The pot and the rival winner come from what the panel shows, the stack and the blind from the
  // game state.
  const TableRules::ResultMoment moment{.HandHasEnded = state->hand_has_ended,
                                        .Pot = resultView->CurrentPot,
                                        .VillainWinner = resultView->CurrentVillainWinner,
                                        .OwnStack = state->stack,
                                        .BigBlind = state->table_config.big_blind};
  switch (TableRules::ResultSoundOf(moment, bigWinBlinds)) {
    case TableRules::ResultSound::SmallWin: return _sfx.Play(smallWinSound);
    case TableRules::ResultSound::RivalBigWin: return _sfx.Play(rivalBigWinSound);
    case TableRules::ResultSound::AllIn: return _sfx.Play(allInSound);
    case TableRules::ResultSound::None: return;
  }
}

}  // namespace vorlix
