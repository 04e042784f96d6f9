// The table's one-shot sounds: a player folding or checking, bets by their size, the pot gathering, and the result.
#pragma once

#include "content/kit/KitTypes.h"
#include "modules/poker_room/view/ChipViews.h"
#include "modules/poker_room/view/PokerTableView.h"
#include "modules/poker_room/view/TableSfx.h"

namespace vorlix {

class PokerTableSfxHandler : public Component {
  Q_OBJECT
  WIRED(vorlix::PokerTableView*, tableView)
  TUNED(int, mediumPotBlinds, 10)
  TUNED(int, bigPotBlinds, 40)
  TUNED(QString, gatherSmallSound, QStringLiteral("table_chips"))
  TUNED(QString, gatherMediumSound, QStringLiteral("pot_gather_medium"))
  TUNED(QString, gatherBigSound, QStringLiteral("pot_gather_big"))
  TUNED(QString, foldSound, QStringLiteral("table_fold"))
  TUNED(QString, checkSound, QStringLiteral("table_check"))

public:
  /// The bets sliding into the pot, louder as the pot grows; the chips animation calls it.
  Q_INVOKABLE void TriggerGatherPotSound();

protected:
  void Inject(Container& container) override;

private:
  void OnPlayersUpdated();

  PokerModel* _model = nullptr;
  TableSfx _sfx;
  std::string _lastHeard;
};

/// A bet landing in front of a seat, by its size in big blinds.
class ChipsStackSfxHandler : public Component {
  Q_OBJECT
  WIRED(vorlix::ChipsStackView*, chipsStack)
  TUNED(int, mediumBetBlinds, 5)
  TUNED(int, bigBetBlinds, 20)
  TUNED(QString, smallSound, QStringLiteral("chips_bet_small"))
  TUNED(QString, mediumSound, QStringLiteral("chips_bet_medium"))
  TUNED(QString, bigSound, QStringLiteral("chips_bet_big"))

public:
  /// The stack's shuffle animation calls it.
  Q_INVOKABLE void TriggerChipsSound();

protected:
  void Inject(Container& container) override;

private:
  PokerModel* _model = nullptr;
  TableSfx _sfx;
};

/// The result panel opening: a small win, a rival's big win, or the player all in.
class PokerGameResultSfxHandler : public Component {
  Q_OBJECT
  WIRED(vorlix::PokerGameResultView*, resultView)
  TUNED(int, bigWinBlinds, 40)
  TUNED(QString, smallWinSound, QStringLiteral("table_win"))
  TUNED(QString, rivalBigWinSound, QStringLiteral("table_rival_win"))
  TUNED(QString, allInSound, QStringLiteral("table_all_in"))

public:
  /// The panel's opening animation calls it.
  Q_INVOKABLE void TriggerShowPanelSound();

protected:
  void Inject(Container& container) override;

private:
  PokerModel* _model = nullptr;
  TableSfx _sfx;
};

}  // namespace vorlix
