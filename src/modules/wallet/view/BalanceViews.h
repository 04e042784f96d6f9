// The views of an amount: the counter of one of the player's balances, and a seat's name and stack.
#pragma once

#include <QColor>

#include "ostrel/utils/TokensTween.h"
#include "platform/scene/Component.h"

namespace vorlix {

class IBalanceModel;

/// Counts up when the balance grows, and from 0 each time that it comes into view unless told to show it at once.
class BalanceView : public Component {
  Q_OBJECT
  SHOWN(QString, balanceId, QStringLiteral("gold"))
  TUNED(double, countUpSeconds, 0.5)
  TUNED(bool, countsUpWhenShown, true)
  SHOWN(QString, balanceText, QStringLiteral("0"))
  SHOWN(bool, counting, false)

protected:
  void Inject(Container& container) override;
  void OnEnable() override;
  void Update() override;
  void OnDisable() override;

private:
  void UpdateBalance(std::int64_t originalTokens, std::int64_t newTokens);
  void Show(std::int64_t amount);

  IBalanceModel* _model = nullptr;
  std::optional<TokensTween> _countUpTween;
  Subscription _updates;
};

/// Its texts take `textColor`, which tells whether the player is in the game.
class BalanceFrameView : public Component {
  Q_OBJECT
  TUNED(QColor, satOutColor, QColor(110, 137, 190))
  TUNED(QColor, satInColor, QColor(234, 210, 160))
  SHOWN(QColor, textColor, satInColor)

public:
  void SetColour(bool seated) { textColor = seated ? satInColor : satOutColor; }

protected:
  void Inject(Container&) override { SetColour(true); }
};

}  // namespace vorlix
