// The stake lobby's road to the backend's ring tables, and to the poker model that the table reads.
#pragma once

#include <vector>

#include "modules/poker/PokerOptions.h"
#include "platform/runtime/Callback.h"

namespace vorlix {

/// The ring tables on offer, sorted. One for the lobby's container; it lasts from one visit of the lobby to the next.
class ISelectYourStakesModel {
public:
  virtual ~ISelectYourStakesModel() = default;

  virtual std::vector<PokerTableOptionsVO>& TableConfigList() = 0;
};

class ISelectYourStakesService {
public:
  virtual ~ISelectYourStakesService() = default;

  /// Refills the model. On failure the model keeps what it had.
  virtual void GetAllAvailableTableConfigs(Action complete, Action errorCallback = {}) = 0;
  /// Makes that table the one that the next ring game asks for.
  virtual void PopulatePokerRoomOptions(const std::string& tableId, const std::string& tableMode) = 0;
};

/// One step of the lobby's slider: a stake and its buy-in range.
struct StakeSliderData {
  double BigBlind = 0;
  double BuyInMin = 0;
  double BuyInMax = 0;

  static StakeSliderData From(const PokerTableOptionsVO& option) {
    return {option.BigBlind, option.BuyInMin, option.BuyInMax};
  }
  bool PokerTableConfigBelongsTo(const PokerTableOptionsVO& option) const { return From(option) == *this; }
  bool operator==(const StakeSliderData&) const = default;
};

}  // namespace vorlix
