// The player's controls at the bottom of the table: the action buttons, the raise panel and the pre-actions.
#pragma once

#include "modules/poker_room/TableRules.h"
#include "modules/poker_room/view/TableSfx.h"
#include "ostrel/utils/FormattingTools.h"
#include "platform/scene/Animator.h"
#include "platform/scene/Widgets.h"

namespace vorlix {

class IPokerService;
class IVibrationManagerService;
class PokerModel;
class SignalBus;
struct GameStateDTO;

/// Two toggles that choose an action while another player is to act.
class PlayerPreactionsView : public Component {
  Q_OBJECT
  WIRED(vorlix::Toggle*, redToggle)
  WIRED(vorlix::Toggle*, greenToggle)
  /// How long the toggles take no click once they come into view: one meant for what lay there lands on them.
  TUNED(double, clickHoldSeconds, 0.5)
  SHOWN(bool, open, false)
  SHOWN(QString, redLabel, {})
  SHOWN(QString, greenLabel, {})
  /// The green toggle calls with the whole stack, so it lies where ALL IN comes up rather than CALL.
  SHOWN(bool, greenGoesAllIn, false)
  /// Empty when the call value is not shown.
  SHOWN(QString, callValueLabel, {})

public:
  enum class Preaction { None, CheckFold, Fold, Call, CallAny };
  enum class MenuType { CheckFoldCallAny, FoldCall };

  bool Visible() const { return open; }
  void SetVisible(bool visible);
  MenuType Menu() const { return _menu; }
  Preaction CurrentPreaction() const;
  void SetState(MenuType menuType, const std::string& callValue, bool isAllIn);
  void CleanToggles();
  /// The buttons over the toggles have gone: a click that was on its way to them must not choose a pre-action.
  void HoldClicks();

  Event<Preaction> PreactionSelectedChanged;

protected:
  void Start() override;

private:
  void UpdateLabels();

  std::string _callValue;
  bool _allIn = false;
  MenuType _menu = MenuType::CheckFoldCallAny;
  Subscription _clickHold;
};

const char* NameOf(PlayerPreactionsView::Preaction preaction);

/// The raise panel: a slider in big-blind steps, four presets and a confirm button.
class PlayerRaiseBetView : public Component {
  Q_OBJECT
  WIRED(vorlix::Slider*, slider)
  TUNED(QString, sliderSound, QStringLiteral("raise_step"))
  SHOWN(bool, panelOpen, false)
  SHOWN(bool, allIn, false)
  /// Nobody has bet on this street, so the move is a bet and not a raise.
  SHOWN(bool, opensBetting, false)
  SHOWN(QString, amountText, {})
  SHOWN(QStringList, presetLabels, {})

public:
  void Show();
  Q_INVOKABLE void Hide();
  bool IsOpen() const { return panelOpen; }
  Q_INVOKABLE void ConfirmBet();
  Q_INVOKABLE void Button1() { Preset(1); }
  Q_INVOKABLE void Button2() { Preset(2); }
  Q_INVOKABLE void Button3() { Preset(3); }
  Q_INVOKABLE void Button4() { Preset(4); }

  std::int64_t Minimum() const { return _range.Minimum; }
  std::int64_t Maximum() const { return _range.Maximum; }
  std::int64_t CurrentAmount() const { return _current; }

  Event<> BetConfirmed;

protected:
  void Inject(Container& container) override;

private:
  void OnState();
  void OnSliderMoved(double position);
  void SetAmount(std::int64_t amount, bool moveSlider);
  void Preset(int button);

  IPokerService* _poker = nullptr;
  PokerModel* _model = nullptr;
  SignalBus* _signals = nullptr;
  TableRules::RaiseRange _range;
  std::int64_t _current = 0;
  bool _topBetMultiples = true;
  TableSfx _sfx;
  /// While the panel is open, each step of the slider clicks.
  bool _sliderSounds = false;
};

class PlayerActionMenuView : public Component {
  Q_OBJECT
  WIRED(vorlix::PlayerRaiseBetView*, raiseView)
  WIRED(vorlix::PlayerPreactionsView*, preactionsView)
  /// How long the buttons take no click once they come up: one meant for the pre-action that lay there lands on them.
  TUNED(double, clickHoldSeconds, 0.5)
  SHOWN(bool, panelOpen, false)
  /// The buttons have just come up, and take no click yet. They keep their look.
  SHOWN(bool, clicksHeld, false)
  SHOWN(bool, foldShown, false)
  SHOWN(bool, checkShown, false)
  SHOWN(bool, callShown, false)
  SHOWN(bool, raiseShown, false)
  SHOWN(bool, allInShown, false)
  SHOWN(QString, callText, {})
  SHOWN(QString, allInText, {})
  SHOWN(bool, extraOpen, false)
  SHOWN(QString, extraText, {})
  /// The extra button offers time from the bank, not the showing of the cards.
  SHOWN(bool, extraGivesTime, false)
  /// What the server added to the turn when the player asked for time, such as "+15 s"; empty when there is no news.
  SHOWN(QString, timeGrantedText, {})
  /// How long the word of the time granted stays up.
  TUNED(double, timeGrantedSeconds, 3)

public:
  Q_INVOKABLE void Fold();
  Q_INVOKABLE void Call();
  Q_INVOKABLE void Check();
  Q_INVOKABLE void AllIn();
  Q_INVOKABLE void OpenBetMenu() { raiseView->Show(); }
  Q_INVOKABLE void ExtraButtonClick();
  void Hide();
  /// Hides the buttons, the extra button and the pre-actions, until the next `Refresh`.
  void HideAll();
  void Refresh();
  void UpdateExtraButtonState();

  /// The buttons have come up for a turn.
  Event<> Opened;

protected:
  void Inject(Container& container) override;
  void Start() override;

private:
  void ClosePanel();
  void HoldClicks();
  void UpdatePreactions();
  bool FirePreaction();
  void FireAction(const char* action, std::optional<double> chipsUsed);
  void ShowExtra(const char* text, bool givesTime, Action action);
  void HideExtra();
  /// Tells what the server granted of the time asked for, once its snapshot shows it.
  void NoteGrantedTime();
  std::int64_t AmountToCall() const;
  std::int64_t HighestLiveBet() const;

  IPokerService* _poker = nullptr;
  PokerModel* _model = nullptr;
  IVibrationManagerService* _vibration = nullptr;
  SignalBus* _signals = nullptr;
  /// Set when "Call" was chosen: the bet that it agreed to pay.
  std::optional<std::int64_t> _noteCallBet;
  Action _extraAction;
  Subscription _clickHold;
  /// Set while time has been asked for: the extra time that the turn had then, and the turn's hand.
  std::optional<std::pair<std::int64_t, std::string>> _timeAsked;
  Subscription _timeGrantedShown;
};

/// The action buttons coming up: a chord of as many notes as the player has actions, up to three.
class PlayerActionMenuSfxHandler : public Component {
  Q_OBJECT
  TUNED(QString, oneButtonSound, QStringLiteral("menu_buttons_1"))
  TUNED(QString, twoButtonsSound, QStringLiteral("menu_buttons_2"))
  TUNED(QString, threeButtonsSound, QStringLiteral("menu_buttons_3"))

public:
  /// The menu's opening animation calls it.
  Q_INVOKABLE void TriggerShowButtonsSound();

protected:
  void Inject(Container& container) override;

private:
  PokerModel* _model = nullptr;
  TableSfx _sfx;
};

}  // namespace vorlix
