// The offer to a player who is out of chips: a pack at a price, for as long as its countdown runs.
#pragma once

#include "ostrel/controls/view/TimerView.h"
#include "ostrel/screens/view/PopupScreenView.h"

namespace vorlix {

class KSTAudioSources;
struct BustoParams;

class BustoView : public PopupScreenView {
  Q_OBJECT
  WIRED(vorlix::TimerView*, countdown)
  /// Closing declines the offer.
  WIRED(vorlix::Button*, dismissButton)
  SHOWN(QString, message, {})
  SHOWN(QString, oldPrice, {})
  SHOWN(QString, price, {})

public:
  /// Takes a `BustoParams`.
  void SetParams(const std::any& paramsObject) override;
  Q_INVOKABLE void OnBuyNow();
  Q_INVOKABLE void Close();

protected:
  void Inject(Container& container) override;
  void Start() override;
  void OnDestroy() override;

private:
  void Unmute();
  void Withdraw();

  KSTAudioSources* _audio = nullptr;
  std::shared_ptr<BustoParams> _params;
};

}  // namespace vorlix
