// The Sit-n-Go lobby: a slider over the buy-ins and their prizes, and buttons that cycle through the player counts and
// speeds of one.
#pragma once

#include "modules/poker/LobbyChoice.h"
#include "modules/sit_n_go/ISitNGoService.h"
#include "platform/scene/Widgets.h"

namespace vorlix {

class IBalanceModel;
class IRoomActivationService;
class IScreenManager;
class SignalBus;

class SitNGoView : public Component {
  Q_OBJECT
  WIRED(vorlix::Slider*, optionsSlider)
  WIRED(vorlix::Button*, playButton)
  WIRED(vorlix::Button*, buyChipsButton)
  WIRED(vorlix::Button*, playersButton)
  WIRED(vorlix::Button*, speedButton)
  SHOWN(QString, buyInText, {})
  SHOWN(QString, firstPrizeText, {})
  SHOWN(QString, secondPrizeText, {})
  /// What the entry pays for: the buy-ins of a full table, the prizes they make, the places paid and the fee.
  SHOWN(QString, stakesText, {})
  SHOWN(QString, playersText, {})
  SHOWN(QString, speedText, {})
  /// False until the tournaments have come, and while there are none.
  SHOWN(bool, hasTournaments, false)

protected:
  void Inject(Container& container) override;
  /// Every visit asks for the offer anew.
  void OnEnable() override;

private:
  void SetUpSitNGo();
  void UpdateSitNGoView();
  void UpdateButtons();
  void PlayerButtonClicked();
  void SpeedButtonClicked();
  void SendSelectedStakes();
  const PokerSitNGoOptionsVO* SelectedOption() const;

  ISitNGoModel* _model = nullptr;
  ISitNGoService* _service = nullptr;
  IScreenManager* _screens = nullptr;
  IBalanceModel* _balances = nullptr;
  IRoomActivationService* _rooms = nullptr;
  SignalBus* _bus = nullptr;
  LobbyChoice<PokerSitNGoOptionsVO, SitNGoSliderData> _choice;
};

}  // namespace vorlix
