// One seat of the table: name, stack, avatar, turn timer, bet, last move, cards, chat bubble and the firework of a win.
#pragma once

#include "modules/cards/view/CardViews.h"
#include "modules/poker_room/MoveLabel.h"
#include "modules/poker_room/view/ChipViews.h"
#include "modules/poker_room/view/SeatSfxViews.h"
#include "modules/wallet/view/BalanceViews.h"
#include "platform/scene/Animator.h"

namespace vorlix {

class IAvatarService;

/// The player's figure. Without an avatar service the look draws a portrait of its own.
class AvatarView : public Component {
  Q_OBJECT
  /// A `TablePosition`.
  TUNED(int, tablePosition, 1)
  SHOWN(QString, avatarId, {})
  SHOWN(bool, playing, false)
  SHOWN(bool, hasFigure, false)

public:
  void Show(const std::string& avatarId, bool isPlaying);
  void Hide() { SetActive(false); }

protected:
  void Inject(Container& container) override;
  void OnDestroy() override { _loading.Cancel(); }

private:
  void Dress();

  IAvatarService* _avatars = nullptr;
  ObjectRef _instance;
  Subscription _loading;
};

class PokerSeatView : public Component {
  Q_OBJECT
  TUNED(QString, extraTimeText, QStringLiteral("Extra time"))
  TUNED(int, maxUsernameCharacters, 12)
  WIRED(vorlix::PlayerBetView*, betView)
  WIRED(vorlix::Animator*, userTimer)
  WIRED(vorlix::Animator*, fireworks)
  WIRED(vorlix::Animator*, chatBubble)
  WIRED(vorlix::PlayerCardView*, faceUpCard1)
  WIRED(vorlix::PlayerCardView*, faceUpCard2)
  TUNED(vorlix::AvatarView*, avatar, nullptr)
  TUNED(vorlix::BalanceFrameView*, balanceLabel, nullptr)
  TUNED(vorlix::PokerSeatSfxHandler*, soundHandler, nullptr)
  SHOWN(bool, seatShown, false)
  SHOWN(QString, nameText, {})
  SHOWN(QString, balanceText, {})
  SHOWN(QString, highlightedText, {})
  SHOWN(bool, timerShown, false)
  SHOWN(bool, highlighted, false)
  SHOWN(bool, faceDownShown, false)
  SHOWN(QString, bubbleText, {})
  /// The last move, and its kind as `MoveLabel::KindName` gives it; empty when there is none to show.
  SHOWN(QString, moveText, {})
  SHOWN(QString, moveKind, {})
  SHOWN(bool, clickable, false)
  /// The seat number of the server, for the look to tell them apart.
  SHOWN(int, seatNumber, 0)

public:
  void ShowSeat(const PokerUserProfileDTO& profile, bool isPlaying, std::int64_t stack,
                Callback<const PokerUserProfileDTO&> onClick = {});
  void Hide();
  void SetFaceDownCardsVisibility(bool visible) { faceDownShown = visible; }
  void ShowTimer(float totalSeconds, float secondsLeft, std::int64_t extraTime);
  void HideTimer();
  void TriggerFireworks() { fireworks->SetTrigger("Fire"); }
  void ShowMessageBubble(const std::string& message, float secondsOpen);
  void HideChatBubble();
  /// Shows the seat's last move in place of the one before.
  void ShowMove(const MoveLabel& move);
  /// A move that goes with its street leaves once it has been up for `seconds`; a fold or an all-in stays.
  void EndStreetMove(Seconds seconds);
  void ClearMove();
  Q_INVOKABLE void OnSeatClick();

  PlayerBetView& BetView() const { return *betView; }
  std::array<PlayerCardView*, 2> FaceUpCards() const { return {faceUpCard1, faceUpCard2}; }
  bool IsVisible() const { return seatShown; }
  /// Whom the seat shows.
  const PokerUserProfileDTO& Profile() const { return _profile; }
  BalanceFrameView* BalanceFrame() const { return balanceLabel; }

protected:
  void Start() override;
  void OnDestroy() override { HideChatBubble(); }

private:
  /// The normal time first, then any extra time.
  Routine Countdown(float total, float left, std::int64_t extraTime);
  void PlayCountdown(float total, float left);

  PokerUserProfileDTO _profile;
  Callback<const PokerUserProfileDTO&> _onClick;
  RoutineHandle _countdown;
  Subscription _bubbleTimer;
  bool _moveStandsForTheHand = false;
  Seconds _moveShownAt{};
  Subscription _moveTimer;
};

}  // namespace vorlix
