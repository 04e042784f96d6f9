// How the machine decides a drop before the ball moves: a draw by weight, and the recorded track to play for it.
#pragma once

#include <array>
#include <functional>
#include <vector>

#include "modules/ball_drop/PhysicsRecordingData.h"

namespace vorlix {

struct Chance {
  float chance = 0;
  int rewardIndex = 0;
};

/// Takes the tier's weights by reward index; weights that sum to nothing leave the old ones.
void SetChances(std::vector<Chance>& chances, const std::array<float, 6>& newChances);

float SumOfChances(const std::vector<Chance>& chances);

/// The entries to try for a draw `r` from [0, sum): the first whose running sum exceeds it, then those after it.
std::vector<Chance> DrawOrder(const std::vector<Chance>& chances, float r);

/// The track whose start lies nearest to `baseTime` on the cycle and whose prize the validator accepts; -1 for none.
int GetIndexOfTrackStartingNearTime(const PhysicsRecordingData& data, const std::function<bool(int)>& validator,
                                    float baseTime);

}  // namespace vorlix
