/*
 * Drives the board, the own hand and the dealing by writing an integer to an animator and then
 * waiting for a tagged state to be entered. The integer tells what was asked for and the
 * animator's state what is on screen, and the two differ while cards move. Most moves come in two
 * forms, one that takes a callback and one that can be awaited.
 */
#include "modules/poker_room/view/HandViews.h"

namespace vorlix {
namespace {

Routine RunWhenEntered(Animator& animator, std::string tag, Action done) {
  co_await animator.Entered(std::move(tag));
  if (done) done();
}

}  // namespace

const char* TagOf(PokerModel::StreetName street) {
  switch (street) {
    case PokerModel::StreetName::PreFlop: return "PreFlop";
    case PokerModel::StreetName::Flop: return "Flop";
    case PokerModel::StreetName::Turn: return "Turn";
    case PokerModel::StreetName::River: return "River";
  }
  return "";
}

const char* TagOf(PlayerHandView::HandState state) {
  switch (state) {
    case PlayerHandView::HandState::Hidden: return "Hidden";
    case PlayerHandView::HandState::Playing: return "Playing";
    case PlayerHandView::HandState::Fold: return "Fold";
    case PlayerHandView::HandState::Reveal: return "Reveal";
  }
  return "";
}

// All three must hold: the requested state exists, the animator is in it, and its motion has
// played to the end.
bool PlayerHandView::IsStill() const {
  const AnimatorState* const tagged = animator->FindTagged(TagOf(State()));
  return tagged && tagged->name == animator->state && animator->progress >= 1;
}

// State() is the requested state, so asking for it again runs `onComplete` at once, even if the
// cards are still moving. IsStill tells whether they have come to rest.
void PlayerHandView::SetState(HandState state, Action onComplete) {
  if (state == State()) {
    if (onComplete) onComplete();
    return;
  }
  animator->SetInteger("State", static_cast<int>(state));
  StartRoutine(RunWhenEntered(*animator, TagOf(state), std::move(onComplete)));
}

Routine PlayerHandView::SetState(HandState state) {
  if (state == State()) co_return;
  animator->SetInteger("State", static_cast<int>(state));
  co_await animator->Entered(TagOf(state));
}

void PlayerHandView::UpdateCards(const CardDTO& first, const CardDTO& second) {
  card1->Show(first);
  card2->Show(second);
}

// The call that locks still applies its own option; later calls are ignored until
// `HighlightLocked` is cleared.
void PlayerHandView::UpdateCardHighlight(MainPlayerCardView::HighlightOption option, bool lockHighlight) {
  if (HighlightLocked) return;
  card1->highlight = option;
  card2->highlight = option;
  HighlightLocked = lockHighlight;
}

void CommunalHandView::HideAllCards() {
  for (CardView* const card : cards) card->Hide();
  cardsOnTable = 0;
}

void CommunalHandView::UpdateCardsInTable(PokerModel::StreetName street, const std::vector<CardDTO>& table,
                                          Action onCompleted) {
  // Limited by both lists, so neither index below can run past its end. Three table cards on a
  // board of five show 0 to 2 and hide 3 and 4.
  cardsOnTable = static_cast<int>(std::min<std::size_t>(table.size(), cards.size()));
  for (qsizetype i = 0; i < cards.size(); ++i) {
    i < cardsOnTable ? cards[i]->Show(table[static_cast<std::size_t>(i)]) : cards[i]->Hide();
  }
  if (street == CurrentStreet()) {
    if (onCompleted) onCompleted();
    return;
  }
  animator->SetInteger("State", static_cast<int>(street));
  StartRoutine(RunWhenEntered(*animator, TagOf(street), std::move(onCompleted)));
}

bool CommunalHandView::Shows(PokerModel::StreetName street) const {
  const AnimatorState* const tagged = animator->FindTagged(TagOf(street));
  return CurrentStreet() == street && tagged && tagged->name == animator->state;
}

Routine CommunalHandView::UpdateCardsInTable(PokerModel::StreetName street, std::vector<CardDTO> table) {
  UpdateCardsInTable(street, table, {});
  // Polls the board instead of using the callback, which would run at once for a street already
  // requested but still being turned.
  co_await WaitUntil([this, street] { return Shows(street); });
}

std::vector<CardDTO> CommunalHandView::HighlightCards(std::vector<CardDTO> winning) {
  for (qsizetype i = 0; i < cardsOnTable && i < cards.size(); ++i) {
    CardView& card = *cards[i];
    for (auto pattern = winning.rbegin(); pattern != winning.rend(); ++pattern) {
      if (card.TestCompatible(*pattern)) {
        card.highlight = CardView::Highlighted;
        // Each pattern marks one card at most. `std::next(pattern).base()` is the forward iterator
        // to the same element; the erase invalidates `pattern`, so the loop must end here.
        winning.erase(std::next(pattern).base());
        break;
      }
      // Provisional: a later pattern may still match this card and replace the mark.
      card.highlight = CardView::Obscured;
    }
  }
  return winning;
}

Routine CardDealingView::DealCards() {
  if (CardsAreDealt()) co_return;
  animator->SetInteger("CardsDealt", 1);
  co_await animator->Entered("Dealt");
}

// Differs from DealCards in the value it sets, 2 instead of 1. Both count as dealt and both end in
// "Dealt".
Routine CardDealingView::ShowCards() {
  if (CardsAreDealt()) co_return;
  animator->SetInteger("CardsDealt", 2);
  co_await animator->Entered("Dealt");
}

Routine CardDealingView::CollectCards() {
  if (!CardsAreDealt()) co_return;
  animator->SetInteger("CardsDealt", 0);
  co_await animator->Entered("Collected");
}

// Unlike the awaitable form, this one doesn't check whether the cards are dealt already.
void CardDealingView::DealCards(Action onCompleted) {
  animator->SetInteger("CardsDealt", 1);
  StartRoutine(RunWhenEntered(*animator, "Dealt", std::move(onCompleted)));
}

void CardDealingView::CollectCards(Action onCompleted) {
  animator->SetInteger("CardsDealt", 0);
  StartRoutine(RunWhenEntered(*animator, "Collected", std::move(onCompleted)));
}

}  // namespace vorlix
