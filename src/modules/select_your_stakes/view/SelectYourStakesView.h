// The stake lobby: a slider over the stakes, and buttons that cycle through the seat counts and speeds of one.
#pragma once

#include "modules/poker/LobbyChoice.h"
#include "modules/select_your_stakes/ISelectYourStakesService.h"
#include "platform/scene/Widgets.h"

namespace vorlix {

class IBalanceModel;
class IRoomActivationService;
class IScreenManager;
class SignalBus;

class SelectYourStakesView : public Component {
  Q_OBJECT
  WIRED(vorlix::Slider*, optionsSlider)
  WIRED(vorlix::Button*, playButton)
  WIRED(vorlix::Button*, buyChipsButton)
  WIRED(vorlix::Button*, playersButton)
  WIRED(vorlix::Button*, speedButton)
  SHOWN(QString, stakesText, {})
  SHOWN(QString, buyInText, {})
  SHOWN(QString, playersText, {})
  SHOWN(QString, speedText, {})
  /// False until the stakes have come, and while there are none.
  SHOWN(bool, hasStakes, false)

protected:
  void Inject(Container& container) override;
  /// Every visit asks for the offer anew.
  void OnEnable() override;

private:
  void SetUpSelectYourStakes();
  void UpdateSelectYourStakesView();
  void UpdateButtons();
  void PlayerButtonClicked();
  void SpeedButtonClicked();
  void SendSelectedStakes();

  ISelectYourStakesModel* _model = nullptr;
  ISelectYourStakesService* _service = nullptr;
  IScreenManager* _screens = nullptr;
  IBalanceModel* _balances = nullptr;
  IRoomActivationService* _rooms = nullptr;
  SignalBus* _bus = nullptr;
  LobbyChoice<PokerTableOptionsVO, StakeSliderData> _choice;
};

}  // namespace vorlix
