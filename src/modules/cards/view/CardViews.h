// A single card on screen: on the board, at another player's seat, or in the own hand.
#pragma once

#include <QColor>

#include "modules/poker/MatchMessages.h"
#include "platform/scene/Component.h"

namespace vorlix {

/// Says how a card is drawn. Its pictures go by the names that the kit's PlayingCard knows.
struct CardDeck {
  struct CardAsset {
    QString Suit;
    /// Empty for a value that no card has.
    QString Rank;
    QString RankLabel;
    QColor RankColor;
  };

  QColor RedColor{0xd6, 0x1f, 0x38};
  QColor BlackColor{0x17, 0x1c, 0x30};

  CardAsset GetCardAsset(const CardDTO& card) const;
};

/// What all three kinds have: a face.
class CardFaceView : public Component {
  Q_OBJECT
  SHOWN(QString, suitPicture, {})
  SHOWN(QString, rankPicture, {})
  SHOWN(QString, rankLabel, {})
  SHOWN(QColor, rankColor, {})

public:
  virtual void Show(const CardDTO& card);
  const CardDTO& Card() const { return _card; }

  /// In the pattern, an empty suit and a value of 0 stand for any.
  bool TestCompatible(const CardDTO& pattern) const;
  bool MatchesAny(const std::vector<CardDTO>& patterns) const;

private:
  CardDTO _card;
};

/// A community card.
class CardView : public CardFaceView {
  Q_OBJECT

public:
  enum HighlightOption { Normal, Highlighted, Obscured };
  Q_ENUM(HighlightOption)
  SHOWN(HighlightOption, highlight, Normal)
  /// Whether it lies on the board.
  SHOWN(bool, playing, false)

  void Show(const CardDTO& card) override;
  void Hide();
};

/// A card that another player shows.
class PlayerCardView : public CardFaceView {
  Q_OBJECT

public:
  enum HighlightOption { Hidden, Obscured, Highlighted, Showing };
  Q_ENUM(HighlightOption)
  SHOWN(HighlightOption, highlight, Hidden)

  void Hide() { highlight = Hidden; }
};

/// One of the own two cards.
class MainPlayerCardView : public CardFaceView {
  Q_OBJECT

public:
  enum HighlightOption { Normal, Obscured, Highlighted };
  Q_ENUM(HighlightOption)
  SHOWN(HighlightOption, highlight, Normal)

  void Hide() { highlight = Normal; }
};

}  // namespace vorlix
