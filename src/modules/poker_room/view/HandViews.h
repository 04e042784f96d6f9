// The cards of the table: the board, the own hand, and the dealing of the hole cards.
#pragma once

#include "modules/cards/view/CardViews.h"
#include "modules/poker/PokerModel.h"
#include "platform/scene/Animator.h"

namespace vorlix {

/// The own two cards at the bottom.
class PlayerHandView : public Component {
  Q_OBJECT
  WIRED(vorlix::Animator*, animator)
  WIRED(vorlix::MainPlayerCardView*, card1)
  WIRED(vorlix::MainPlayerCardView*, card2)

public:
  enum class HandState { Hidden, Playing, Fold, Reveal };

  HandState State() const { return static_cast<HandState>(animator->GetInteger("State")); }
  /// The cards have come to rest in the state that was asked for.
  bool IsStill() const;
  void SetState(HandState state, Action onComplete);
  Routine SetState(HandState state);
  void UpdateCards(const CardDTO& first, const CardDTO& second);
  void UpdateCardHighlight(MainPlayerCardView::HighlightOption option, bool lockHighlight);

  bool HighlightLocked = false;
};

/// The five community cards.
class CommunalHandView : public Component {
  Q_OBJECT
  WIRED(vorlix::Animator*, animator)
  WIRED_LIST(vorlix::CardView, cards)
  SHOWN(int, cardsOnTable, 0)

public:
  PokerModel::StreetName CurrentStreet() const {
    return static_cast<PokerModel::StreetName>(animator->GetInteger("State"));
  }
  void HideAllCards();
  /// The street's cards have been turned, and lie still.
  bool Shows(PokerModel::StreetName street) const;
  void UpdateCardsInTable(PokerModel::StreetName street, const std::vector<CardDTO>& table, Action onCompleted);
  /// Ends once the street's cards lie still, also when they were on their way already.
  Routine UpdateCardsInTable(PokerModel::StreetName street, std::vector<CardDTO> table);
  /// Marks the board cards that match, and returns the patterns that matched none.
  std::vector<CardDTO> HighlightCards(std::vector<CardDTO> winning);
};

/// Flies the hole cards out to the seats, and back.
class CardDealingView : public Component {
  Q_OBJECT
  WIRED(vorlix::Animator*, animator)

public:
  bool CardsAreDealt() const { return animator->GetInteger("CardsDealt") > 0; }
  /// The cards have landed.
  bool HasDealt() const { return CardsAreDealt() && animator->state == "Dealt"; }
  Routine DealCards();
  Routine ShowCards();
  Routine CollectCards();
  void DealCards(Action onCompleted);
  void CollectCards(Action onCompleted);
};

/// The name of the tagged state of a street and of a hand state.
const char* TagOf(PokerModel::StreetName street);
const char* TagOf(PlayerHandView::HandState state);

}  // namespace vorlix
