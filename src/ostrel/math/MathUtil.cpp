/*
 * Implements the arithmetic on numbers, wrapped ranges, vectors and colours, plus the short form
 * of large numbers. The pieces build on each other: rescaling is an inverse blend followed by a
 * blend, wrapped distances start from Wrap0N, and the RGB forms do the four-channel work and then
 * put the first colour's alpha back. The functions keep no state, so a change to a small one
 * reaches the others through these calls.
 */
#include "ostrel/math/MathUtil.h"

#include <fmt/format.h>

#include <numeric>

namespace vorlix::MathUtil {

float Clamp01(float value) {
  return Clamp(value, 0, 1);
}

bool NearEqual(float x, float y, float epsilon) {
  return NearZero(x - y, epsilon);
}

bool NearZero(float x, float epsilon) {
  // The bound is included, so an epsilon of 0 asks for exact equality.
  return Abs(x) <= epsilon;
}

float Round(float x) {
  // -2.5 becomes -2, where std::round would give -3.
  return std::floor(x + 0.5f);
}

int LCM(int a, int b) {
  return std::lcm(a, b);
}

float Lerp(float from, float to, float t) {
  return from + (to - from) * t;
}

float InverseLerp(float from, float to, float value) {
  // The ends must differ, as their gap is the divisor. `from` may be the larger one.
  return (value - from) / (to - from);
}

float InverseLerpClamped(float from, float to, float value) {
  return Clamp01(InverseLerp(from, to, value));
}

float Rescale(float value, float sourceFrom, float sourceTo, float destFrom, float destTo) {
  // 15 on a scale from 10 to 20 is the share 0.5, which is 50 on a scale from 0 to 100. A value of
  // 5 gives -50 here and 0 in the clamped form.
  return Lerp(destFrom, destTo, InverseLerp(sourceFrom, sourceTo, value));
}

float RescaleClamped(float value, float sourceFrom, float sourceTo, float destFrom, float destTo) {
  return Lerp(destFrom, destTo, InverseLerpClamped(sourceFrom, sourceTo, value));
}

float Wrap01(float value) {
  // The literal has to be a float: a plain 1 would fit both overloads of Wrap0N equally well and
  // not compile.
  return Wrap0N(value, 1.0f);
}

float Wrap0N(float value, float n) {
  // Flooring makes negatives wrap upwards: -0.25 with n = 1 is -0.25 + 1 = 0.75. Values already in
  // range come back untouched, without rounding.
  return InRange(value, 0, n) ? value : value - std::floor(value / n) * n;
}

int Wrap0N(int value, int n) {
  const int remainder = value % n;
  // The remainder takes the sign of `value`: -1 % 5 is -1, which becomes 4. `n` must be positive.
  return remainder < 0 ? remainder + n : remainder;
}

float DistWrapped01(float x, float y) {
  return DistWrapped0N(x, y, 1);
}

float DistWrapped0N(float x, float y, float n) {
  const float forwards = Wrap0N(x - y, n);
  // For 0.9 and 0.1 on a circle of 1, one way is 0.8 and the other 0.2, so the result is 0.2.
  return Min(forwards, n - forwards);
}

float DiffWrappedPlusMinusHalf(float x, float y, float n) {
  const float difference = std::fmod(x - y, n);
  // 350 against 10 on 360 gives 340, more than half, so 360 comes off and -20 remains. At exactly
  // half the sign of the difference stays.
  return Abs(difference) > n / 2 ? difference - std::copysign(n, difference) : difference;
}

float DiffWrappedPlusMinusHalf(float x, float y) {
  const float forwards = Wrap01(x - y);
  // Exactly half gives +0.5 here, whichever way round the arguments are.
  return forwards <= 0.5f ? forwards : forwards - 1;
}

bool InRange(float value, float from, float to) {
  return from <= value && value < to;
}

bool InWrappedRange(float value, float from, float to) {
  // From 0.8 to 0.2 the range holds 0.9 and 0.1 but not 0.5. Equal ends make an empty range, not
  // the full circle.
  return from <= to ? InRange(value, from, to) : value >= from || value < to;
}

bool RangesOverlap(float aFrom, float aTo, float bFrom, float bTo) {
  return aFrom <= bTo && aTo >= bFrom;
}

bool WrappedRangesOverlap(float aFrom, float aTo, float bFrom, float bTo) {
  const bool aWraps = aFrom > aTo;
  const bool bWraps = bFrom > bTo;
  // With one range wrapping, they miss each other only if the plain one fits into the gap: 0.8 to
  // 0.2 against 0.3 to 0.7 fails both tests.
  if (aWraps != bWraps) return aTo >= bFrom || aFrom <= bTo;
  // Two wrapping ranges both contain the wrap point, so they overlap.
  return aWraps || RangesOverlap(aFrom, aTo, bFrom, bTo);
}

float Cross(Vector2 a, Vector2 b) {
  return a.X * b.Y - a.Y * b.X;
}

Vector2 CrossWithZ(Vector2 a) {
  // A quarter turn from X towards Y: {1, 0} becomes {0, 1}. The opposite sign would turn the other
  // way.
  return {-a.Y, a.X};
}

float DivideToScalar(Vector2 num, Vector2 denom) {
  // The larger component of the divisor avoids dividing by one that is 0 or mostly rounding error.
  // A zero `denom` has no usable component.
  return Abs(denom.X) >= Abs(denom.Y) ? num.X / denom.X : num.Y / denom.Y;
}

Vector2 Lerp(Vector2 from, Vector2 to, float t) {
  return from + (to - from) * t;
}

Vector3 Lerp(Vector3 from, Vector3 to, float t) {
  return from + (to - from) * t;
}

Vector3 Clamp(Vector3 value, Vector3 min, Vector3 max) {
  return {Clamp(value.X, min.X, max.X), Clamp(value.Y, min.Y, max.Y), Clamp(value.Z, min.Z, max.Z)};
}

Vector3 Clamp01(Vector3 value) {
  return Clamp(value, {0, 0, 0}, {1, 1, 1});
}

Vector3 Max(Vector3 a, Vector3 b) {
  return {Max(a.X, b.X), Max(a.Y, b.Y), Max(a.Z, b.Z)};
}

Vector3 Min(Vector3 a, Vector3 b) {
  return {Min(a.X, b.X), Min(a.Y, b.Y), Min(a.Z, b.Z)};
}

Vector3 DivideXYZ(Vector3 numer, Vector3 denom) {
  return {numer.X / denom.X, numer.Y / denom.Y, numer.Z / denom.Z};
}

bool Equals(ColorRGBA a, ColorRGBA b) {
  return a == b;
}

bool EqualsRGB(ColorRGBA a, ColorRGBA b) {
  // Giving `b` the alpha of `a` takes alpha out of the comparison.
  return a == b.WithAlpha(a.A);
}

ColorRGBA Scale(ColorRGBA a, ColorRGBA b) {
  return {a.R * b.R, a.G * b.G, a.B * b.B, a.A * b.A};
}

ColorRGBA Scale(ColorRGBA a, float b) {
  return Scale(a, {b, b, b, b});
}

ColorRGBA ScaleRGB(ColorRGBA a, ColorRGBA b) {
  return Scale(a, b).WithAlpha(a.A);
}

ColorRGBA ScaleRGB(ColorRGBA a, float b) {
  return Scale(a, b).WithAlpha(a.A);
}

ColorRGBA Lerp(ColorRGBA from, ColorRGBA to, float t) {
  return {Lerp(from.R, to.R, t), Lerp(from.G, to.G, t), Lerp(from.B, to.B, t), Lerp(from.A, to.A, t)};
}

ColorRGBA LerpRGB(ColorRGBA from, ColorRGBA to, float t) {
  return Lerp(from, to, t).WithAlpha(from.A);
}

ColorRGBA LerpClampedRGB(ColorRGBA from, ColorRGBA to, float t) {
  return LerpRGB(from, to, Clamp01(t));
}

std::string AbbreviateNumber(std::int64_t input, int decimals) {
  // Negative numbers leave here too and are written in full, whatever their size.
  if (input < 10'000) return std::to_string(input);
  const auto [unit, letter] = input < 1'000'000       ? std::pair{1'000, 'K'}
                              : input < 1'000'000'000 ? std::pair{1'000'000, 'M'}
                                                      : std::pair{1'000'000'000, 'B'};
  // A twentieth of the unit comes off, so that one decimal rounds down. A round amount then lies exactly on a half,
  // which has to go up whatever its binary form.
  const int places = Clamp(decimals, 0, 9);
  const long double scale = std::pow(10.0L, places);
  // With one decimal, 12,399 becomes 12,349, then 123.49, rounds to 123 and reads "12.3K". The
  // round 12,300 gives exactly 122.5 and still goes up to 123, because the scaling comes before
  // the division.
  const long double rounded = std::round(static_cast<long double>(input - unit / 20) * scale / unit) / scale;
  return fmt::format("{:.{}f}{}", rounded, places, letter);
}

}  // namespace vorlix::MathUtil
