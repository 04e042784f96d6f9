/*
 * Turns each table snapshot into the controls that the player may use, and their clicks into
 * moves. When actions are on offer, `Refresh` first lets a pre-action chosen earlier act, and
 * brings up the buttons only if none did; otherwise it offers the pre-action toggles. The raise
 * panel follows the same model by itself and raises `BetConfirmed`, on which the menu closes.
 * Moves go out through `IPokerService` and are also announced on the `SignalBus`.
 */
#include "modules/poker_room/view/ActionViews.h"

#include <fmt/format.h>

#include <cmath>

#include "modules/poker/IPokerService.h"
#include "modules/poker/PokerModel.h"
#include "modules/poker_room/TableRules.h"
#include "modules/signals/PokerSignals.h"
#include "ostrel/audio_manager/IVibrationManagerService.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/runtime/SignalBus.h"

namespace vorlix {

using FormattingTools::FormatCoins;
namespace {

bool Offers(const GameStateDTO& state, std::int64_t code) {
  return std::ranges::find(state.available_actions, code) != state.available_actions.end();
}

QString Format(std::int64_t amount) {
  return ToQt(FormatCoins(amount, CoinFormat::B_M_K_C, DecimalAmount::Single));
}

/// The bet to match: the others' highest, or the street's standing bet where that is more, as when a big blind is
/// all in for less than the blind or the raiser has left. The server charges the standing bet, so the buttons do too.
std::int64_t BetToMatch(const PokerModel& model) {
  // A big blind of 100 posted by a stack of 60 makes the highest bet 60 but the standing one 100,
  // and 100 is what counts. Without a state the standing bet is taken as 0.
  const GameStatePtr state = model.State();
  return std::max(model.GetHighestBetThisRound(), state ? state->top_bet : 0);
}

}  // namespace

// The names go out in `PokerHandPreActionSignal`, so whoever listens there sees a change to them.
const char* NameOf(PlayerPreactionsView::Preaction preaction) {
  using enum PlayerPreactionsView::Preaction;
  switch (preaction) {
    case None: return "None";
    case CheckFold: return "CheckFold";
    case Fold: return "Fold";
    case Call: return "Call";
    case CallAny: return "CallAny";
  }
  return "";
}

// The pre-actions.

void PlayerPreactionsView::Start() {
  UpdateLabels();
  // Cleared before the subscriptions exist, so this reset cannot reach the handler below.
  CleanToggles();
  for (Toggle* const toggle : {redToggle, greenToggle}) {
    _subscriptions += toggle->ValueChanged.Subscribe([this, toggle](bool on) {
      // The two exclude each other.
      if (on) (toggle == redToggle ? greenToggle : redToggle)->on = false;
      // Raised after the other toggle is off. `CurrentPreaction` looks at green first, so with
      // both on a click on red would be reported as green's choice.
      PreactionSelectedChanged.Raise(CurrentPreaction());
    });
  }
}

// A call that changes nothing returns at once: `UpdatePreactions` calls this on each refresh, and
// clearing the toggles then would lose the player's choice. Coming into view starts without a
// choice and with the click hold.
void PlayerPreactionsView::SetVisible(bool visible) {
  if (visible == *open) return;
  open = visible;
  if (!visible) return;
  CleanToggles();
  HoldClicks();
}

void PlayerPreactionsView::HoldClicks() {
  redToggle->interactable = greenToggle->interactable = false;
  // The timer's handle is kept, so a second hold replaces the first.
  _clickHold =
      Loop().After(Seconds(clickHoldSeconds), [this] { redToggle->interactable = greenToggle->interactable = true; });
}

void PlayerPreactionsView::CleanToggles() {
  redToggle->on = false;
  greenToggle->on = false;
}

// The menu type gives the toggles their meaning, so the same green toggle is "Call" against a bet
// and "Call Any" without one. Hidden toggles choose nothing, even if one is still on.
PlayerPreactionsView::Preaction PlayerPreactionsView::CurrentPreaction() const {
  if (!open) return Preaction::None;
  if (greenToggle->on) return _menu == MenuType::FoldCall ? Preaction::Call : Preaction::CallAny;
  if (redToggle->on) return _menu == MenuType::FoldCall ? Preaction::Fold : Preaction::CheckFold;
  return Preaction::None;
}

void PlayerPreactionsView::SetState(MenuType menuType, const std::string& callValue, bool isAllIn) {
  // There is no longer a bet to call. Green is dropped, so that a "Call" of one price does not
  // turn into "Call Any", while a red "Fold" stays on as "Check/Fold". The comparison needs the
  // old `_menu` and `_callValue`, so it comes before they are overwritten.
  if (menuType == MenuType::CheckFoldCallAny && _menu == MenuType::FoldCall && callValue != _callValue) {
    _callValue = callValue;
    _allIn = isAllIn;
    _menu = menuType;
    UpdateLabels();
    greenToggle->on = false;
    return;
  }
  const bool allInChanged = isAllIn != _allIn;
  _callValue = callValue;
  _allIn = isAllIn;
  _menu = menuType;
  UpdateLabels();
  // A call that has become an all-in, or stopped being one, is a different commitment and must be
  // chosen again.
  if (allInChanged) {
    greenToggle->on = false;
  } else {
    // Raised even when the choice is the same as before, so listeners must cope with repeats.
    PreactionSelectedChanged.Raise(CurrentPreaction());
  }
}

void PlayerPreactionsView::UpdateLabels() {
  if (_menu == MenuType::FoldCall) {
    redLabel = "Fold";
    callValueLabel = "(" + _callValue + ")";
    greenLabel = _allIn ? "All In" : "Call";
    greenGoesAllIn = _allIn;
  } else {
    greenGoesAllIn = false;
    redLabel = "Check/\nFold";
    callValueLabel = "";
    greenLabel = "Call Any";
  }
}

// The raise panel.

void PlayerRaiseBetView::Inject(Container& container) {
  _poker = &container.Get<IPokerService>();
  _model = &container.Get<PokerModel>();
  _signals = &container.Get<SignalBus>();
  _sfx.Inject(container);
  _subscriptions += _model->StateChanged.Subscribe([this] { OnState(); });
  // Only moves of the slider that notify arrive here; knob positions set with
  // `SetValueWithoutNotify` do not. The sound follows the amount rather than the position, so a
  // drag within one step stays silent.
  _subscriptions += slider->ValueChanged.Subscribe([this](double position) {
    const std::int64_t before = _current;
    OnSliderMoved(position);
    if (_sliderSounds && _current != before) _sfx.Play(sliderSound);
  });
}

void PlayerRaiseBetView::OnState() {
  const GameStatePtr state = _model->State();
  if (!state) return;
  const std::int64_t highest = BetToMatch(*_model);
  // The server lifts a raise short of the last full one, so the panel never offers less.
  const TableRules::RaiseRange range = _range = TableRules::RaiseRange::From(*state, highest, _model->LastFullRaise());
  opensBetting = highest == 0;
  // The slider counts steps, not chips: 500 to 2,100 with a big blind of 100 runs from 0 to 16.
  slider->minimum = 0;
  slider->maximum = range.Steps();
  _topBetMultiples = TableRules::UsesTopBetMultiples(*state);
  presetLabels =
      _topBetMultiples ? QStringList{"2.5X", "3X", "4X", "ALL\nIN"} : QStringList{"1/2", "3/4", "POT", "ALL\nIN"};
  // The amount is clamped to the new range on the way: with 500 chosen and a least raise that is
  // now 700, the panel shows 700.
  if (panelOpen) {
    // A snapshot during the turn keeps what the player has chosen, and the knob on it.
    SetAmount(_current, true);
  } else if (_topBetMultiples) {
    // While the panel is closed only the knob is placed; `_current` follows when `Show` reads it.
    slider->SetValueWithoutNotify(0);
  } else {
    // A third of the pot, or the least bet when that is more.
    slider->SetValueWithoutNotify(range.StepOf(std::max(range.Minimum, TableRules::PotValue(*state) / 3)));
  }
}

/// A drag lands on whole big blinds. A preset may leave the knob between two, where its amount lies, and taking that
/// position again keeps the amount.
void PlayerRaiseBetView::OnSliderMoved(double position) {
  // With a range from 500 in steps of 100, a preset of 750 lies between steps 2 and 3, and
  // rounding would turn it into 700 or 800.
  if (std::abs(position - _range.PositionOf(_current)) < 1e-9) return SetAmount(_current, false);
  // Snapped first, so that a drag which reaches the last step before the end of the track is all in as well.
  slider->SetValueWithoutNotify(std::round(position));
  // If the range has no steps, the slider's one position is also its top, so the amount is the
  // maximum.
  const bool top = std::abs(*slider->value - *slider->maximum) < 1e-4;
  SetAmount(top ? _range.Maximum : _range.AmountOf(static_cast<int>(std::lround(*slider->value))), false);
}

/// Every amount lies within the range, so that what the panel shows is what the server takes.
void PlayerRaiseBetView::SetAmount(std::int64_t amount, bool moveSlider) {
  amount = _range.Clamp(amount);
  // A total for the street, with the chips already bet included, and not what the move adds.
  _current = amount;
  // To the chip, since it is what the server will take: a short form such as "1.3K" would round it.
  amountText = amount == _range.Maximum ? QStringLiteral("ALL IN") : ToQt(FormatCoins(amount));
  allIn = amount == _range.Maximum;
  // Placed without notifying, so that setting the knob does not come back through `OnSliderMoved`
  // as a drag.
  if (moveSlider) slider->SetValueWithoutNotify(_range.PositionOf(amount));
}

void PlayerRaiseBetView::Preset(int button) {
  const GameStatePtr state = _model->State();
  if (!state) return;
  SetAmount(TableRules::PresetAmount(button, _topBetMultiples, BetToMatch(*_model), TableRules::PotValue(*state),
                                     _range.Maximum),
            true);
}

void PlayerRaiseBetView::Show() {
  panelOpen = true;
  // Takes over the position that `OnState` gave the knob while the panel was closed. On a panel
  // already open, the knob lies at `_current` and the amount stays.
  OnSliderMoved(slider->value);
  _sliderSounds = true;
}

void PlayerRaiseBetView::Hide() {
  panelOpen = false;
  _sliderSounds = false;
}

void PlayerRaiseBetView::ConfirmBet() {
  const GameStatePtr state = _model->State();
  if (!state) return;
  const std::int64_t highest = BetToMatch(*_model);
  // The menu's `Hide` hangs on this event, so both panels close before the raise is sent. `Hide`
  // leaves `_current` alone, so it can still be read below.
  BetConfirmed.Raise();
  // What goes out is the part above the bet to match: a total of 1,000 against 300 is sent as 700.
  _poker->SendRaise(_current - highest);
  _signals->Fire(PokerHandActionSignal{.Action = "raise",
                                       .TimerTotal = static_cast<float>(state->table_config.turn_timeout),
                                       .TimerLeft = static_cast<float>(state->active_seat_time_left),
                                       .ChipsUsed = static_cast<double>(_current - highest),
                                       .PotContribution = static_cast<double>(state->bet)});
}

// The action menu.

void PlayerActionMenuView::Inject(Container& container) {
  _poker = &container.Get<IPokerService>();
  _model = &container.Get<PokerModel>();
  _vibration = &container.Get<IVibrationManagerService>();
  _signals = &container.Get<SignalBus>();
}

void PlayerActionMenuView::Start() {
  panelOpen = false;
  _subscriptions += raiseView->BetConfirmed.Subscribe([this] { Hide(); });
  raiseView->Hide();
  _subscriptions += preactionsView->PreactionSelectedChanged.Subscribe([this](PlayerPreactionsView::Preaction chosen) {
    const GameStatePtr state = _model->State();
    if (!state) return;
    _signals->Fire(PokerHandPreActionSignal{.ActionPreselected = NameOf(chosen),
                                            .TimerTotal = static_cast<float>(state->table_config.turn_timeout),
                                            .TimerLeft = static_cast<float>(state->active_seat_time_left),
                                            .ChipsUsed = 0,
                                            .PotContribution = state->contribution});
    // Only a fresh choice notes the bet: a snapshot that merely repeats the choice must not agree to a raise.
    if (chosen != PlayerPreactionsView::Preaction::Call) {
      _noteCallBet.reset();
    } else if (!_noteCallBet) {
      // If "Call" was chosen at 200 and a raise to 600 then repeats the event, the note stays at
      // 200, and `FirePreaction` will not pay the 600.
      _noteCallBet = HighestLiveBet();
    }
  });
  HideExtra();
}

// Reads the state unchecked, so callers must have made sure that there is one. The result may
// exceed the stack; `Refresh` and `AllIn` compare the two.
std::int64_t PlayerActionMenuView::AmountToCall() const {
  return BetToMatch(*_model) - _model->State()->current_bet;
}

// Leaves out the standing bet that `BetToMatch` adds. The noted bet and the later check both come
// from here, so they can be compared.
std::int64_t PlayerActionMenuView::HighestLiveBet() const {
  return _model->State() ? TableRules::HighestBet(*_model->State(), true) : 0;
}

void PlayerActionMenuView::Hide() {
  raiseView->Hide();
  ClosePanel();
}

void PlayerActionMenuView::ClosePanel() {
  // Asked before `panelOpen` is cleared: the toggles need the hold only if buttons really lay over
  // them.
  if (panelOpen) preactionsView->HoldClicks();
  panelOpen = false;
  // Ends a hold that is still running, so that its timer cannot cut short the hold of the next
  // opening.
  _clickHold = {};
  clicksHeld = false;
}

void PlayerActionMenuView::HoldClicks() {
  clicksHeld = true;
  _clickHold = Loop().After(Seconds(clickHoldSeconds), [this] { clicksHeld = false; });
}

void PlayerActionMenuView::HideAll() {
  Hide();
  HideExtra();
  preactionsView->SetVisible(false);
}

// The buttons are rebuilt from nothing on each call, since the loop below only ever switches them
// on. Time granted is noted first, ahead of the early returns.
void PlayerActionMenuView::Refresh() {
  NoteGrantedTime();
  // Both are read before anything below hides or opens a panel, because the end of the method
  // needs to know what was open.
  const bool raiseWasOpen = raiseView->IsOpen();
  const bool wasOpen = panelOpen;
  foldShown = checkShown = callShown = raiseShown = allInShown = false;
  const GameStatePtr state = _model->State();
  if (!state || !Offers(*state, OpCodes::Raise)) raiseView->Hide();
  if (!state || state->available_actions.empty()) {
    ClosePanel();
    UpdatePreactions();
    return;
  }
  _vibration->Vibrate();
  // Must run while the toggles are visible, since `CurrentPreaction` returns `None` once they are
  // hidden, and before the noted bet is cleared, which "Call" depends on.
  const bool fired = preactionsView->Visible() && FirePreaction();
  // The choice is used up either way.
  _noteCallBet.reset();
  if (fired) {
    ClosePanel();
    preactionsView->SetVisible(false);
    return;
  }
  panelOpen = true;
  preactionsView->SetVisible(false);
  const std::int64_t toCall = AmountToCall();
  const std::int64_t highest = BetToMatch(*_model);
  const auto showAllIn = [&] {
    allInShown = true;
    allInText = Format(state->stack);
  };
  for (const std::int64_t code : state->available_actions) {
    if (code == OpCodes::Fold) {
      foldShown = true;
    } else if (code == OpCodes::Check) {
      checkShown = true;
    } else if (code == OpCodes::Raise) {
      // A stack that does not reach beyond the least raise can only go all in.
      if (toCall < state->stack) {
        // With 300 to match, a last full raise of 200 and 100 already in, the least raise costs
        // 400. A stack of 2,000 gets the raise button, one of exactly 400 the all-in. If the stack
        // does not even exceed the call, nothing is shown here and the branch for `Call` offers
        // the all-in.
        highest + _model->LastFullRaise() - state->current_bet < state->stack ? void(raiseShown = true) : showAllIn();
      }
    } else if (code == OpCodes::Call) {
      // A call that takes the whole stack is shown as all in: 500 to call with 300 left shows 300.
      if (toCall < state->stack) {
        callText = Format(toCall);
        callShown = true;
      } else {
        showAllIn();
      }
    }
  }
  if (raiseWasOpen && raiseShown) raiseView->Show();
  // Only for a fresh opening. A snapshot in the middle of the turn must not hold the buttons again
  // or announce them twice.
  if (!wasOpen) {
    HoldClicks();
    Opened.Raise();
  }
}

void PlayerActionMenuView::UpdatePreactions() {
  const GameStatePtr state = _model->State();
  // No choice is offered to a player who is out of the hand, has no chips left to bet or is not
  // seated, nor when nobody is to act.
  if (!state || !state->playing || state->hand_has_ended || state->stack <= 0 || !state->sitted ||
      _model->NoActiveSeat()) {
    preactionsView->SetVisible(false);
    return;
  }
  const std::int64_t live = HighestLiveBet();
  const std::int64_t diff = live - state->current_bet;
  // Capped at the stack: a bet of 900 with 100 already in asks for 800, but a stack of 500 shows
  // 500 and counts as all in.
  const std::int64_t callValue = diff >= state->stack ? state->stack : diff;
  preactionsView->SetState(state->current_bet < live ? PlayerPreactionsView::MenuType::FoldCall
                                                     : PlayerPreactionsView::MenuType::CheckFoldCallAny,
                           FormatCoins(callValue, CoinFormat::B_M_K_C, DecimalAmount::Single), diff >= state->stack);
  preactionsView->SetVisible(true);
  // A "Call" that a raise has outrun will not act, so it no longer shows as chosen.
  if (preactionsView->CurrentPreaction() == PlayerPreactionsView::Preaction::Call && _noteCallBet &&
      live > *_noteCallBet) {
    // The counterpart of the check in `FirePreaction`, so a toggle that still shows "Call" is one
    // whose noted bet covers the present one.
    preactionsView->greenToggle->SetOn(false);
  }
}

// Returns whether a move was sent; on false, `Refresh` brings up the buttons. The caller
// guarantees a state. `this->` is needed because `using enum` makes `Fold` and `Call` name the
// enumerators here.
bool PlayerActionMenuView::FirePreaction() {
  const GameStateDTO& state = *_model->State();
  using enum PlayerPreactionsView::Preaction;
  switch (preactionsView->CurrentPreaction()) {
    case CheckFold:
      // Checking comes first, so that the hand is not folded where staying in costs nothing.
      if (Offers(state, OpCodes::Check)) return this->Check(), true;
      if (Offers(state, OpCodes::Fold)) return this->Fold(), true;
      return false;
    case Fold:
      if (Offers(state, OpCodes::Fold)) return this->Fold(), true;
      return false;
    case Call:
      if (Offers(state, OpCodes::Call) && _noteCallBet && *_noteCallBet >= HighestLiveBet()) return this->Call(), true;
      return false;
    case CallAny:
      // Calls at any price, with no look at the noted bet.
      if (Offers(state, OpCodes::Call)) return this->Call(), true;
      if (Offers(state, OpCodes::Check)) return this->Check(), true;
      return false;
    case None: return false;
  }
  return false;
}

// Called before the move is sent, so the signal carries the snapshot that the player acted on.
// Needs a state; callers check for one.
void PlayerActionMenuView::FireAction(const char* action, std::optional<double> chipsUsed) {
  const GameStateDTO& state = *_model->State();
  _signals->Fire(PokerHandActionSignal{.Action = action,
                                       .TimerTotal = static_cast<float>(state.table_config.turn_timeout),
                                       .TimerLeft = static_cast<float>(state.active_seat_time_left),
                                       .ChipsUsed = chipsUsed,
                                       .PotContribution = state.contribution});
}

void PlayerActionMenuView::Fold() {
  if (!_model->State()) return;
  Hide();
  FireAction("fold", std::nullopt);
  _poker->SendFold();
}

void PlayerActionMenuView::Check() {
  if (!_model->State()) return;
  Hide();
  FireAction("check", std::nullopt);
  _poker->SendCheck();
}

void PlayerActionMenuView::Call() {
  if (!_model->State()) return;
  Hide();
  FireAction("call", static_cast<double>(AmountToCall()));
  _poker->SendCall();
}

void PlayerActionMenuView::AllIn() {
  const GameStatePtr state = _model->State();
  if (!state) return;
  const std::int64_t toCall = AmountToCall();
  // Only a stack larger than the call can raise. With 200 to call and 300 left it is a raise, with
  // 500 to call a call.
  if (toCall < state->stack) {
    FireAction("allIn", static_cast<double>(state->stack));
    _poker->SendRaise(state->stack);
  } else {
    FireAction("allIn", static_cast<double>(toCall));
    _poker->SendCall();
  }
  Hide();
}

void PlayerActionMenuView::UpdateExtraButtonState() {
  const GameStatePtr state = _model->State();
  // One button serves two purposes, and showing the cards comes before asking for time. The
  // actions read the state again when clicked, since a newer snapshot may have arrived since the
  // button came up.
  if (state && state->hand_has_ended && state->dealt_into_round && _model->CanKeepCardsHidden(state->seat)) {
    ShowExtra("Show?", false, [this] {
      const GameStatePtr shown = _model->State();
      HideExtra();
      if (shown) _poker->SendShowCards(PlayerShownCardsDTO{.seat = shown->seat, .cards = shown->hand});
    });
  } else if (state && _model->CanShowExtraTime()) {
    ShowExtra("Time?", true, [this] {
      HideExtra();
      // Noted before the request goes out, so that the snapshot with the answer has something to
      // be compared with.
      if (const GameStatePtr asked = _model->State()) _timeAsked.emplace(asked->extra_time, asked->hand_id);
      _poker->SendExtraTime();
    });
  } else {
    HideExtra();
  }
}

void PlayerActionMenuView::NoteGrantedTime() {
  const GameStatePtr state = _model->State();
  if (!_timeAsked || !state) return;
  // A copy, because `before` is still read after `_timeAsked` has been reset.
  const auto [before, hand] = *_timeAsked;
  // The player's turn is over, or another hand has begun: what was asked for was not granted.
  if (state->hand_id != hand || !_model->IsActivePlayer()) {
    _timeAsked.reset();
    return;
  }
  // No more time than before, so the answer is still to come and the note stays. Once 15 has
  // become 30, the text is "+15 s".
  if (state->extra_time <= before) return;
  _timeAsked.reset();
  timeGrantedText = ToQt(fmt::format("+{} s", state->extra_time - before));
  _timeGrantedShown = Loop().After(Seconds(timeGrantedSeconds), [this] { timeGrantedText = QString(); });
}

void PlayerActionMenuView::ShowExtra(const char* text, bool givesTime, Action action) {
  extraText = text;
  extraGivesTime = givesTime;
  _extraAction = std::move(action);
  extraOpen = true;
}

void PlayerActionMenuView::HideExtra() {
  _extraAction = {};
  extraOpen = false;
}

void PlayerActionMenuView::ExtraButtonClick() {
  // The action is moved out before it runs, because it calls `HideExtra` itself, which would
  // otherwise destroy the function while it runs. It also means that a second click finds nothing
  // to do.
  if (Action action = std::exchange(_extraAction, {})) action();
  HideExtra();
}

// The menu's opening sound.

void PlayerActionMenuSfxHandler::Inject(Container& container) {
  _model = &container.Get<PokerModel>();
  _sfx.Inject(container);
}

void PlayerActionMenuSfxHandler::TriggerShowButtonsSound() {
  const GameStatePtr& state = _model->State();
  // Counts the actions offered, not the buttons shown. None, or more than three, plays nothing.
  const std::size_t actions = state ? state->available_actions.size() : 0;
  if (actions == 1) _sfx.Play(oneButtonSound);
  if (actions == 2) _sfx.Play(twoButtonsSound);
  if (actions == 3) _sfx.Play(threeButtonsSound);
}

}  // namespace vorlix
