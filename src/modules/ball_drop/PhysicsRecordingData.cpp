/*
 * Reads the recorded ball tracks and their board from JSON, and holds the maths for playing them
 * back. StateBetween gives the ball's state between two keyframes, MoverWave the swing of the
 * moving parts, and Wrap0N folds a value into one cycle for both the wave and the track search.
 */
#include "modules/ball_drop/PhysicsRecordingData.h"

#include <cmath>
#include <nlohmann/json.hpp>

namespace vorlix {

PhysicsRecordingData PhysicsRecordingData::Parse(std::string_view json) {
  const nlohmann::json document = nlohmann::json::parse(json);
  PhysicsRecordingData data;
  data.startCycleTime = document.at("startCycleTime").get<float>();
  data.simulationDeltaTime = document.at("simulationDeltaTime").get<float>();
  for (const auto& track : document.at("tracks")) {
    Track& read = data.tracks.emplace_back(
        Track{.resultIndex = track.at("resultIndex"), .resultKnownTime = track.at("resultKnownTime")});
    for (const auto& key : track.at("keyframes")) {
      read.keyframes.push_back({.time = key.at("time"), .pos = key.at("pos"), .arc = key.at("arc")});
    }
  }
  const auto& board = document.at("board");
  data.board.width = board.at("width");
  data.board.height = board.at("height");
  data.board.ballRadius = board.at("ballRadius");
  data.board.pegRadius = board.at("pegRadius");
  data.board.pegs = board.at("pegs").get<std::vector<std::array<float, 2>>>();
  // Each slot is an array in the order x, y, width, height, unlike the dropper, which is read by
  // key.
  for (const auto& slot : board.at("slots"))
    data.board.slots.push_back({slot.at(0), slot.at(1), slot.at(2), slot.at(3)});
  const auto& dropper = board.at("dropper");
  data.board.dropper = {dropper.at("x"), dropper.at("y")};
  data.board.dropperAmplitude = dropper.at("amplitude");
  data.board.dropperCycle = dropper.at("cycle");
  data.board.dropperSmoothness = dropper.at("smoothness");
  return data;
}

std::array<float, 3> StateBetween(const PhysicsRecordingData::Keyframe& a, const PhysicsRecordingData::Keyframe& b,
                                  float t) {
  // Two keyframes at the same time would divide by zero, so they give the midpoint; times outside
  // the pair are held at its ends.
  const float f = a.time == b.time ? 0.5f : std::clamp((t - a.time) / (b.time - a.time), 0.f, 1.f);
  // This is 0 at both ends, so the path still meets both keyframes, and 0.25 halfway, where an arc
  // of 40 shifts the ball by 10.
  const float bulge = (1 - f) * f;
  return {a.pos[0] + (b.pos[0] - a.pos[0]) * f + a.arc[0] * bulge,
          a.pos[1] + (b.pos[1] - a.pos[1]) * f + a.arc[1] * bulge, a.pos[2] + (b.pos[2] - a.pos[2]) * f};
}

float Wrap0N(float value, float n) {
  // Rounding down makes negative values wrap upwards: -1 with n = 10 gives -1 + 10 = 9.
  return value >= 0 && value < n ? value : value - std::floor(value / n) * n;
}

float MoverWave(float angle, float smoothness) {
  const float sine = smoothness == 0 ? 0 : std::sin(angle);
  float triangle = 0;
  if (smoothness != 1) {
    // Scales a full turn to 0 to 4, so that the triangle meets the sine at the quarters: w = 1
    // gives 1, 2 gives 0 and 3 gives -1.
    const float w = Wrap0N(angle, 6.2831855f) * 0.63661975f;
    triangle = w > 3 ? w - 4 : w > 1 ? 2 - w : w;
  }
  // Smoothness 0 leaves the pure triangle and 1 the pure sine, which is why the wave without
  // weight is not computed above.
  return triangle + (sine - triangle) * smoothness;
}

}  // namespace vorlix
