/*
 * Shows one player's seat and keeps its timed parts from disturbing each other. AvatarView loads a
 * figure by avatar id and swaps it when the id changes. PokerSeatView takes profile and stack in
 * ShowSeat, and wipes the hand's traces when the user id differs from the one shown. ShowTimer
 * runs the Countdown routine, which drives the timer animation and the ticking sound together.
 * Bubble and move each hold a timer of their own, cancelled when the thing it would remove is
 * cleared early.
 */
#include "modules/poker_room/view/SeatViews.h"

#include "modules/avatars/IAvatarService.h"
#include "modules/avatars/view/AvatarViews.h"
#include "modules/poker_room/TableRules.h"
#include "modules/wallet/view/BalanceViews.h"
#include "ostrel/logging/OrlundLog.h"
#include "platform/scene/Scene.h"

namespace vorlix {

using FormattingTools::FormatCoins;

void AvatarView::Inject(Container& container) {
  _avatars = container.TryGet<IAvatarService>();
}

void AvatarView::Show(const std::string& id, bool isPlaying) {
  if (_instance && avatarId->toStdString() != id) {
    GetScene().Destroy(_instance);
    _instance = nullptr;
    hasFigure = false;
  }
  avatarId = id;
  playing = isPlaying;
  // With a figure in place, or no service to load one, only its dress changes.
  if (_instance || !_avatars) {
    Dress();
    return;
  }
  const auto position = static_cast<TablePosition>(tablePosition);
  _loading = _avatars->InstantiatedAvatar(id, position, *this, [this](QQuickItem* figure) {
    // Without a figure the load changes nothing, and hasFigure stays as it was.
    if (!figure) return;
    GetScene().Destroy(std::exchange(_instance, figure));
    figure->setObjectName("AvatarInstance");
    hasFigure = true;
    Dress();
  });
  Dress();
}

void AvatarView::Dress() {
  SetActive(true);
  if (auto* const reference = ComponentIn<AvatarContentReference>(_instance)) {
    reference->SetArmsVisible(playing);
    reference->SetLayers(4, 9);
  }
}

void PokerSeatView::Start() {
  ShowSeat({}, false, 0);
  SetFaceDownCardsVisibility(false);
  // Hide has to come last, because ShowSeat turns on both the seat and its bet.
  Hide();
}

void PokerSeatView::ShowSeat(const PokerUserProfileDTO& profile, bool isPlaying, std::int64_t stack,
                             Callback<const PokerUserProfileDTO&> onClick) {
  // Another player has taken the seat: nothing of the hand of the one before stays on it.
  if (profile.userId != _profile.userId) {
    faceUpCard1->Hide();
    faceUpCard2->Hide();
    SetFaceDownCardsVisibility(false);
    ClearMove();
    HideChatBubble();
  }
  _profile = profile;
  // Each call replaces the callback, so leaving the argument out makes the seat unclickable again.
  _onClick = std::move(onClick);
  clickable = static_cast<bool>(_onClick);
  seatShown = true;
  balanceText = FormatCoins(stack, CoinFormat::B_M_K_C, DecimalAmount::Double);
  // A stack update during extra time must not write the balance over the extra time label.
  if (!timerShown || *highlightedText != extraTimeText) highlightedText = *balanceText;
  nameText = TableRules::ShortenName(profile.nickname, maxUsernameCharacters);
  if (avatar && !profile.avatar.empty()) avatar->Show(profile.avatar, isPlaying);
  if (balanceLabel) balanceLabel->SetColour(isPlaying);
  betView->SetVisible(true);
}

void PokerSeatView::Hide() {
  seatShown = false;
  ClearMove();
  betView->SetVisible(false);
  if (avatar) avatar->Hide();
  HideTimer();
  faceUpCard1->Hide();
  faceUpCard2->Hide();
}

void PokerSeatView::OnSeatClick() {
  if (_onClick) _onClick(_profile);
}

void PokerSeatView::ShowTimer(float totalSeconds, float secondsLeft, std::int64_t extraTime) {
  timerShown = true;
  highlighted = true;
  _countdown.Stop();
  _countdown = StartRoutine(Countdown(totalSeconds, secondsLeft, extraTime));
}

// `left` covers waiting, normal and extra time together. With total 15, extra 20 and left 40, it
// waits 5 seconds, runs 15 of normal time and then 20 of extra. With left 12, normal time comes to
// -8, so it goes straight to extra time with 12 of 20 left.
Routine PokerSeatView::Countdown(float total, float left, std::int64_t extraTime) {
  const auto extra = static_cast<float>(extraTime);
  highlightedText = *balanceText;
  // A turn that comes with new cards starts its clock once they have been dealt; until then it stays full.
  if (const float waiting = left - extra - total; waiting > 0) {
    userTimer->Play("Idle");
    // Ticking from an earlier countdown would otherwise go on through the wait.
    if (soundHandler) soundHandler->StopTimerSound();
    co_await WaitForSeconds(Seconds(waiting));
    left -= waiting;
  }
  const float normal = left - extra;
  if (normal > 0 || extraTime == 0) {
    PlayCountdown(total, normal);
    // Without extra time the highlight keeps showing the balance.
    if (extraTime == 0) co_return;
    co_await WaitForSeconds(Seconds(normal));
    left = extra;
  }
  highlightedText = extraTimeText;
  PlayCountdown(extra, left);
}

void PokerSeatView::PlayCountdown(float total, float left) {
  // "TimerFill" lasts one second, so the speed stretches it over the turn.
  userTimer->speed = total > 0 ? 1.0 / total : 1.0;
  userTimer->Play("TimerFill", TableRules::ElapsedShare(total, left));
  if (soundHandler) soundHandler->TriggerTimerSound(total, left);
}

void PokerSeatView::HideTimer() {
  _countdown.Stop();
  timerShown = false;
  highlighted = false;
  userTimer->Play("Idle");
  if (soundHandler) soundHandler->StopTimerSound();
}

void PokerSeatView::ShowMessageBubble(const std::string& message, float secondsOpen) {
  OrlundLog::LeaveBreadcrumbTrail("PokerSeatView::ShowMessageBubble");
  bubbleText = message;
  chatBubble->SetBool("Open", true);
  // A second message replaces the first one's timer, so that the first cannot close the bubble under it.
  const auto seconds = std::chrono::seconds(static_cast<int>(secondsOpen));
  _bubbleTimer = Loop().After(seconds, [this] { HideChatBubble(); });
}

void PokerSeatView::HideChatBubble() {
  if (chatBubble) chatBubble->SetBool("Open", false);
  // OnDestroy comes through here too, so the pending callback, which holds `this`, goes with the
  // view.
  _bubbleTimer.Cancel();
}

void PokerSeatView::ShowMove(const MoveLabel& move) {
  // The timer of the move before would otherwise clear this one.
  _moveTimer.Cancel();
  moveText = ToQt(move.Text);
  moveKind = move.KindName();
  _moveStandsForTheHand = move.StandsForTheHand();
  _moveShownAt = Loop().GameTime();
}

void PokerSeatView::EndStreetMove(Seconds seconds) {
  // A removal already under way keeps its time; calling again does not extend it.
  if (moveText->isEmpty() || _moveStandsForTheHand || _moveTimer) return;
  // Time already shown counts: a move up for 1.5 seconds with `seconds` = 2 stays 0.5 longer, and
  // one up for 3 goes after a delay of zero.
  const Seconds left = std::max(Seconds(0), _moveShownAt + seconds - Loop().GameTime());
  _moveTimer = Loop().After(left, [this] { ClearMove(); });
}

void PokerSeatView::ClearMove() {
  _moveTimer.Cancel();
  moveText = QString();
  moveKind = QString();
}

}  // namespace vorlix
