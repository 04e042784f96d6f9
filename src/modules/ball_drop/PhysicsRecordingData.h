// The machine's recorded ball tracks, and the board that they were recorded on.
#pragma once

#include <array>
#include <string_view>
#include <vector>

namespace vorlix {

struct PhysicsRecordingData {
  struct Keyframe {
    float time = 0;
    /// x and y of the ball, and its rotation about z in degrees.
    std::array<float, 3> pos{};
    /// Bends the way to the next keyframe into a parabola.
    std::array<float, 2> arc{};
  };
  struct Track {
    int resultIndex = -1;
    float resultKnownTime = 0;
    std::vector<Keyframe> keyframes;
  };
  struct Rect {
    float x = 0, y = 0, w = 0, h = 0;
    bool Contains(float px, float py) const { return px >= x && px < x + w && py >= y && py < y + h; }
  };
  struct Board {
    float width = 600, height = 640, ballRadius = 11, pegRadius = 7;
    std::vector<std::array<float, 2>> pegs;
    /// Slots 1 to 9, then the jackpot bucket.
    std::vector<Rect> slots;
    std::array<float, 2> dropper{};
    float dropperAmplitude = 0, dropperCycle = 1, dropperSmoothness = 0;
  };

  std::vector<Track> tracks;
  float startCycleTime = 0;
  float simulationDeltaTime = 0;
  Board board;

  /// Throws on a recording that does not read.
  static PhysicsRecordingData Parse(std::string_view json);
};

/// The state between two keyframes at time `t`: x, y and the rotation.
std::array<float, 3> StateBetween(const PhysicsRecordingData::Keyframe& a, const PhysicsRecordingData::Keyframe& b,
                                  float t);

/// The machine's movers follow this blend of a triangle wave into a sine.
float MoverWave(float angle, float smoothness);

/// The value into [0, n).
float Wrap0N(float value, float n);

}  // namespace vorlix
