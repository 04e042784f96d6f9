// Scalar, wrapped-range, vector and colour arithmetic. Nothing is clamped unless its name says so.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "ostrel/math/Vectors.h"
#include "platform/runtime/Random.h"

namespace vorlix::MathUtil {

inline constexpr float Epsilon = 1e-30f;

template <class T>
concept Scalar = std::is_arithmetic_v<T>;

template <Scalar T>
constexpr T Abs(T x) {
  return x < 0 ? -x : x;
}

template <Scalar T>
constexpr T Dist(T x, std::type_identity_t<T> y) {
  return Abs(x - y);
}

template <Scalar T>
constexpr T Max(T a, std::type_identity_t<T> b) {
  return a >= b ? a : b;
}

template <Scalar T>
constexpr T Min(T a, std::type_identity_t<T> b) {
  return a <= b ? a : b;
}

/// Unlike the standard one it is defined for a `min` above `max`.
template <Scalar T>
constexpr T Clamp(T value, std::type_identity_t<T> min, std::type_identity_t<T> max) {
  return value < min ? min : Min(value, max);
}

float Clamp01(float value);
bool NearEqual(float x, float y, float epsilon);
bool NearZero(float x, float epsilon);
/// Halves go up, also below zero.
float Round(float x);
int LCM(int a, int b);

float Lerp(float from, float to, float t);
float InverseLerp(float from, float to, float value);
float InverseLerpClamped(float from, float to, float value);
float Rescale(float value, float sourceFrom, float sourceTo, float destFrom, float destTo);
float RescaleClamped(float value, float sourceFrom, float sourceTo, float destFrom, float destTo);

/// Into the range from 0 up to `n`, or 1.
float Wrap01(float value);
float Wrap0N(float value, float n);
int Wrap0N(int value, int n);
/// The shorter way round a circle of length `n`, or 1: its length, and with its sign.
float DistWrapped01(float x, float y);
float DistWrapped0N(float x, float y, float n);
float DiffWrappedPlusMinusHalf(float x, float y, float n);
float DiffWrappedPlusMinusHalf(float x, float y);

/// `to` itself lies outside. A range whose `from` is above its `to` wraps past the end.
bool InRange(float value, float from, float to);
bool InWrappedRange(float value, float from, float to);
/// Here the ends belong to the ranges.
bool RangesOverlap(float aFrom, float aTo, float bFrom, float bTo);
bool WrappedRangesOverlap(float aFrom, float aTo, float bFrom, float bTo);

float Cross(Vector2 a, Vector2 b);
Vector2 CrossWithZ(Vector2 a);
/// The factor between two parallel vectors, taken from the larger component.
float DivideToScalar(Vector2 num, Vector2 denom);
Vector2 Lerp(Vector2 from, Vector2 to, float t);

/// Component by component.
Vector3 Lerp(Vector3 from, Vector3 to, float t);
Vector3 Clamp(Vector3 value, Vector3 min, Vector3 max);
Vector3 Clamp01(Vector3 value);
Vector3 Max(Vector3 a, Vector3 b);
Vector3 Min(Vector3 a, Vector3 b);
Vector3 DivideXYZ(Vector3 numer, Vector3 denom);

/// The same direction at that length; a zero vector stays zero.
template <HasMagnitude Vector>
Vector Rescale(Vector value, float dist) {
  return Normalized(value) * dist;
}

/// The RGB forms ignore alpha, or keep that of their first colour.
bool Equals(ColorRGBA a, ColorRGBA b);
bool EqualsRGB(ColorRGBA a, ColorRGBA b);
ColorRGBA Scale(ColorRGBA a, ColorRGBA b);
ColorRGBA Scale(ColorRGBA a, float b);
ColorRGBA ScaleRGB(ColorRGBA a, ColorRGBA b);
ColorRGBA ScaleRGB(ColorRGBA a, float b);
ColorRGBA Lerp(ColorRGBA from, ColorRGBA to, float t);
ColorRGBA LerpRGB(ColorRGBA from, ColorRGBA to, float t);
ColorRGBA LerpClampedRGB(ColorRGBA from, ColorRGBA to, float t);

/// For a number, a vector or a colour.
template <class T>
auto LerpClamped(T from, T to, float t) {
  return Lerp(from, to, Clamp01(t));
}

/// "9999", "12.3K", "1.20M": with `decimals` places, of which a single one rounds down.
std::string AbbreviateNumber(std::int64_t input, int decimals);

/// Shuffles the first `length` items; all of them when it is negative.
template <class Items>
void Shuffle(Items& items, IRandom& random, int length = -1) {
  std::span front(items);
  std::span part = front.first(length < 0 ? front.size() : Min<std::size_t>(front.size(), length));
  random.Shuffle(part);
}

}  // namespace vorlix::MathUtil
