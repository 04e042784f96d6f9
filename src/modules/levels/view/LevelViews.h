// The player's level on screen: the widget with its experience bar, and the popup for a level gained.
#pragma once

#include "ostrel/screens/view/PopupScreenView.h"

namespace vorlix {

class IProgressionsModel;

class LevelView : public Component {
  Q_OBJECT
  TUNED(QString, progressionId, QStringLiteral("global-vlx"))
  /// False until the progressions have been loaded.
  SHOWN(bool, known, false)
  SHOWN(QString, levelText, {})
  /// From 0 to 1.
  SHOWN(double, experience, 0)

protected:
  void Inject(Container& container) override;
  void OnEnable() override;
  void OnDisable() override { _updates.Cancel(); }

private:
  void SetProgression();

  IProgressionsModel* _model = nullptr;
  Subscription _updates;
};

class LevelUpPopupView : public PopupScreenView {
  Q_OBJECT
  SHOWN(QString, level, {})
  SHOWN(QString, chipReward, {})
  SHOWN(QString, goldReward, {})

public:
  /// Takes a `LevelUpPopupParams`.
  void SetParams(const std::any& paramsObject) override;

protected:
  void Start() override;
  void OnDestroy() override;
};

}  // namespace vorlix
