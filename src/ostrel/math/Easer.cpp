/*
 * Turns a rate per second and a frame's duration into the share of the gap to close now, then
 * blends the current value towards the target by that share. The Towards forms blend in a straight
 * line, and the SlerpTowards forms turn along an arc, with helpers for small angles, opposite
 * directions and the two signs of a quaternion.
 */
#include "ostrel/math/Easer.h"

#include "ostrel/math/MathUtil.h"

namespace vorlix::Easer {
namespace {

/// The share `k` of the arc between two unit vectors that are not opposite.
template <class Unit>
Unit AlongArc(Unit from, Unit to, float k) {
  // Rounding can push the dot product of unit vectors just past 1, where acos gives NaN.
  const float angle = std::acos(MathUtil::Clamp(from.Dot(to), -1, 1));
  // At tiny angles both sines are close to 0, so a straight blend stands in for them.
  if (angle < 1e-3f) return Normalized(from * (1 - k) + to * k);
  // The usual division by sin(angle) is left out because normalising sets the length anyway.
  return Normalized(from * std::sin((1 - k) * angle) + to * std::sin(k * angle));
}

/// Of the two quaternions that stand for the target's rotation, the one nearer to `curr`.
Quaternion Nearer(Quaternion curr, Quaternion target) {
  return curr.Dot(target) < 0 ? target * -1 : target;
}

Vector3 Turned(Vector3 from, Vector3 to, float k) {
  if (from.Dot(to) > -0.9999f) return AlongArc(from, to, k);
  // Between opposite directions every arc is as short as the next, so any way past a right angle will do.
  const Vector3 aside = Normalized(std::abs(from.Z) < 0.9f ? Vector3{-from.Y, from.X, 0} : Vector3{0, -from.Z, from.Y});
  // Each half of `k` covers a quarter turn: 0.25 is halfway to `aside`, at 45 degrees.
  return k < 0.5f ? AlongArc(from, aside, 2 * k) : AlongArc(aside, to, 2 * k - 1);
}

}  // namespace

float AdjustRate(float rate, Seconds dt) {
  // What remains is multiplied up over time, so the split into frames does not matter: at rate
  // 0.5, two seconds leave 0.25 and cover 0.75, in one step or many. The rate must not exceed 1,
  // or a fractional power of a negative number gives NaN.
  return 1 - std::pow(1 - rate, static_cast<float>(dt.count()));
}

float AdjustRate2(float rate, Seconds dt, float fps) {
  return std::pow(rate, 1 / (static_cast<float>(dt.count()) * fps));
}

float Towards(float curr, float target, float rate, Seconds dt) {
  return MathUtil::Lerp(curr, target, AdjustRate(rate, dt));
}

Vector2 Towards(Vector2 curr, Vector2 target, float rate, Seconds dt) {
  return MathUtil::Lerp(curr, target, AdjustRate(rate, dt));
}

Vector3 Towards(Vector3 curr, Vector3 target, float rate, Seconds dt) {
  return MathUtil::LerpClamped(curr, target, AdjustRate(rate, dt));
}

ColorRGBA Towards(ColorRGBA curr, ColorRGBA target, float rate, Seconds dt) {
  return MathUtil::LerpClamped(curr, target, AdjustRate(rate, dt));
}

Quaternion Towards(Quaternion curr, Quaternion target, float rate, Seconds dt) {
  const float k = MathUtil::Clamp01(AdjustRate(rate, dt));
  return Normalized(curr * (1 - k) + Nearer(curr, target) * k);
}

Pose Towards(const Pose& curr, const Pose& target, float rate, Seconds dt) {
  return {Towards(curr.Position, target.Position, rate, dt), Towards(curr.Rotation, target.Rotation, rate, dt)};
}

float DegreesTowards(float curr, float target, float rate, Seconds dt) {
  // From 350 to 10 the difference is +20, not -340. The result is not wrapped and may pass 360.
  return curr + AdjustRate(rate, dt) * MathUtil::DiffWrappedPlusMinusHalf(target, curr, 360);
}

Vector3 SlerpTowards(Vector3 curr, Vector3 target, float rate, Seconds dt) {
  const float k = AdjustRate(rate, dt);
  // Within about 0.003 of the target the value snaps to it, even when `dt` is 0.
  if (const Vector3 gap = target - curr; gap.Dot(gap) < 1e-5f || k > 0.99999f) return target;
  if (k < 1e-5f) return curr;

  const Vector3 from = Normalized(curr);
  const Vector3 to = Normalized(target);
  // A zero vector has no direction to turn from or to, so the straight blend takes over.
  if (from == Vector3{} || to == Vector3{}) return MathUtil::Lerp(curr, target, k);
  // Direction and length are eased apart, so the length does not dip on the way round.
  return Turned(from, to, k) * MathUtil::Lerp(Magnitude(curr), Magnitude(target), k);
}

Quaternion SlerpTowards(Quaternion curr, Quaternion target, float rate, Seconds dt) {
  const float k = AdjustRate(rate, dt);
  if (k < MathUtil::Epsilon) return curr;
  // After Nearer the dot product is not negative, so the two are never opposite, as AlongArc
  // requires.
  return k > 1 ? target : AlongArc(curr, Nearer(curr, target), k);
}

}  // namespace vorlix::Easer
