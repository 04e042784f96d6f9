/*
 * Shows the player's level from the progressions model, and the rewards of a level gained in a
 * popup. The widget listens only while enabled and redraws when its own progression changes. The
 * popup takes its values once, through `SetParams`.
 */
#include "modules/levels/view/LevelViews.h"

#include "ostrel/logging/OrlundLog.h"
#include "ostrel/progressions/ProgressionsModel.h"
#include "ostrel/utils/FormattingTools.h"
#include "platform/runtime/Text.h"

namespace vorlix {

void LevelView::Inject(Container& container) {
  _model = &container.Get<IProgressionsModel>();
}

void LevelView::OnEnable() {
  _updates = _model->ProgressionUpdated.Subscribe([this](const std::string& id) {
    if (ToQt(id) == progressionId) SetProgression();
  });
  // Catches up with changes made while the widget was disabled and not subscribed.
  SetProgression();
}

void LevelView::SetProgression() {
  const Progression* const progression = _model->GetProgression(progressionId.toStdString());
  const double percentage = progression ? text::Parse<double>(progression->Percentage).value_or(0) : 0;
  // Also true for a loaded set without this progression, which then shows level 1 with an empty
  // bar.
  known = progression || _model->ProgressionsLoaded();
  levelText = std::to_string(progression ? progression->Level : 1);
  // "37.5" gives 0.375 and "120" is held at 1. Missing, unreadable or negative values give 0.
  experience = percentage > 0 ? std::min(percentage / 100, 1.0) : 0;
}

void LevelUpPopupView::SetParams(const std::any& paramsObject) {
  // Throws `std::bad_any_cast` if the object holds another type.
  const auto& params = std::any_cast<const LevelUpPopupParams&>(paramsObject);
  level = std::to_string(params.Level);
  chipReward = FormattingTools::FormatCoins(params.Chips);
  goldReward = std::to_string(params.Gold);
}

void LevelUpPopupView::Start() {
  PopupScreenView::Start();
  OnClick(closeButton, [this] { StartClosePopup(); });
}

void LevelUpPopupView::OnDestroy() {
  PopupScreenView::OnDestroy();
  OrlundLog::LeaveBreadcrumbTrail("Chips: {0}. Gold: {1}", chipReward->toStdString(), goldReward->toStdString());
}

}  // namespace vorlix
