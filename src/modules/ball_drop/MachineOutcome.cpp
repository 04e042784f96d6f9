/*
 * Turns a tier's weights into a drop: SetChances fills the table, DrawOrder picks from it with a
 * number below SumOfChances, and the track search finds a recording whose result the validator
 * accepts.
 */
#include "modules/ball_drop/MachineOutcome.h"

#include <algorithm>
#include <numeric>

namespace vorlix {

void SetChances(std::vector<Chance>& chances, const std::array<float, 6>& newChances) {
  if (std::accumulate(newChances.begin(), newChances.end(), 0.f) <= 0) return;
  for (Chance& entry : chances) {
    const bool known = entry.rewardIndex >= 0 && entry.rewardIndex < static_cast<int>(newChances.size());
    // An entry whose index has no weight gets 0, so it cannot come first in DrawOrder.
    entry.chance = known ? newChances[entry.rewardIndex] : 0;
  }
}

float SumOfChances(const std::vector<Chance>& chances) {
  return std::accumulate(chances.begin(), chances.end(), 0.f,
                         [](float sum, const Chance& c) { return sum + c.chance; });
}

std::vector<Chance> DrawOrder(const std::vector<Chance>& chances, float r) {
  std::vector<Chance> order;
  float running = 0;
  for (const Chance& entry : chances) {
    running += entry.chance;
    // Weights 1, 2, 3 with r = 1.5 run up to 1, 3, 6, so the second entry is drawn and the third
    // follows as a fallback.
    if (running > r) order.push_back(entry);
  }
  return order;
}

int GetIndexOfTrackStartingNearTime(const PhysicsRecordingData& data, const std::function<bool(int)>& validator,
                                    float baseTime) {
  if (data.tracks.empty()) return -1;
  const float cycle = data.startCycleTime;
  const auto distance = [&](const PhysicsRecordingData::Track& track) {
    const float start = track.keyframes.empty() ? 0 : track.keyframes.front().time;
    const float w = cycle > 0 ? Wrap0N(start - baseTime, cycle) : start - baseTime;
    // Takes the shorter way round the cycle: with a cycle of 10, a start at 9 and a base time of
    // 1, w is 8 and the distance 2.
    return w <= cycle / 2 ? w : cycle - w;
  };
  std::vector<int> order(data.tracks.size());
  std::iota(order.begin(), order.end(), 0);
  std::ranges::sort(order, {}, [&](int index) { return distance(data.tracks[index]); });
  for (const int index : order) {
    if (!validator || validator(data.tracks[index].resultIndex)) return index;
  }
  return -1;
}

}  // namespace vorlix
