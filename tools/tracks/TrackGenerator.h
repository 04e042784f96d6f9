// Records the ball-drop machine's tracks: for every start time and prize, a path of hops from peg to peg that ends
// in a slot that pays that prize.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace vorlix::tracks {

struct Point {
  double X = 0;
  double Y = 0;
};

struct Rect {
  double X = 0, Y = 0, W = 0, H = 0;
  bool Contains(Point p) const { return p.X >= X && p.X < X + W && p.Y >= Y && p.Y < Y + H; }
};

/// The machine's face, in design units with y downwards.
struct Board {
  double Width = 600;
  double Height = 640;
  double BallRadius = 11;
  double PegRadius = 7;
  std::vector<Point> Pegs;
  /// Slots 1 to 9 along the foot, then the jackpot bucket as slot 10.
  std::vector<Rect> Slots;
  Point DropperCentre{300, 40};
  double DropperAmplitude = 160;
  double DropperSmoothness = 0.6;
  double CycleSeconds = 4;

  static Board Standard();
  /// Where the dropper holds the ball at a time of the cycle.
  Point DropperAt(double time) const;
  /// Slot 10 is the bucket.
  static constexpr int RewardIndexOfSlot(int slot) { return slot <= 5 ? slot - 1 : slot <= 9 ? 9 - slot : slot - 5; }
};

struct Keyframe {
  double Time = 0;
  /// x, y and the rotation in degrees.
  std::array<double, 3> Pos{};
  std::array<double, 2> Arc{};
};

struct Track {
  int ResultIndex = -1;
  double ResultKnownTime = 0;
  std::vector<Keyframe> Keyframes;
};

struct Recording {
  Board Machine;
  double SimulationDeltaTime = 1.0 / 60;
  std::vector<Track> Tracks;
};

/// The blend of a triangle and a sine wave that the machine's movers follow.
double Wave(double angle, double smoothness);
/// The ball's centre between two keyframes, as the machine plays it back.
Point Between(const Keyframe& a, const Keyframe& b, double f);

/// Throws if some track cannot be made without passing through a peg.
Recording Generate(std::uint64_t seed, int startsPerCycle = 40);
std::string ToJson(const Recording& recording);

}  // namespace vorlix::tracks
