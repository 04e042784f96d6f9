// The signals of the ball-drop machine's screen, and the callbacks through which the machine reports its play.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/runtime/Callback.h"

namespace vorlix {

struct VizizarododEzoveveTriggeredSignal {};
struct VizizarododEzoveveEnteredSignal {};
struct VizizarododEzoveveClosedSignal {};

/// An analytics event of the machine: the group, the code and subcode, and its figures in order.
struct MMAnalyticSignal {
  static constexpr char EventGroup[] = "VOVIDAVOVAZ_MACHINE";
  std::string EventCode;
  std::string EventSubCode;
  std::vector<std::pair<std::string, std::int64_t>> Data;
};
struct MMPopupShownSignal : MMAnalyticSignal {};
struct MMDropRequestedSignal : MMAnalyticSignal {};
struct MMCollectedSignal : MMAnalyticSignal {};
struct MMConfigSignal : MMAnalyticSignal {};

/// `Leading` comes before the figures that every report of the machine carries.
template <class... Leading>
using MachineReport = std::function<void(Leading..., int dropsAvailable, int tier, std::int64_t jackpot,
                                         std::int64_t maxBasePrize, std::int64_t minBasePrize, double timeToReset)>;

// Types of their own, so that the container can tell them apart.
struct PublishMMPopupShownSignal : MachineReport<> {};
struct PublishMMDropRequestedSignal : MachineReport<> {};
struct PublishMMConfigSignal : MachineReport<> {};
/// Takes the coins rewarded first.
struct PublishMMCollectedSignal : MachineReport<std::int64_t> {};

}  // namespace vorlix
