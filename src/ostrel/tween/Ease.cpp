/*
 * Derives each easing curve from a single in or out function: the missing direction is its mirror
 * image, and the in-out curve joins both at half size. The curves are namespace-scope constants,
 * so initialisers of globals in other source files must not rely on them being built.
 */
#include "ostrel/tween/Ease.h"

#include <cmath>
#include <numbers>
#include <stdexcept>

namespace vorlix {
namespace {

using std::numbers::pi;

EaseFunc Reversed(EaseFunc other) {
  // Reached only for a missing direction, so an empty argument means that neither was given.
  if (!other) throw std::invalid_argument("Both in and out arguments none, this should not happen! This is bad.");
  return [other = std::move(other)](float percent) { return Ease::Generic::Reverse(percent, other); };
}

EaseFunc BothHalves(EaseFunc easeOut) {
  return [easeOut = std::move(easeOut)](float percent) { return Ease::Generic::InOut(percent, easeOut); };
}

GenericEaseImpl Power(int exponent) {
  return GenericEaseImpl::FromIn([exponent](double p) { return std::pow(p, exponent); });
}

double BackIn(double p) {
  constexpr double Overshoot = 1.70158;
  // Negative until p reaches about 0.63, which gives the pull back before the start.
  return p * p * ((Overshoot + 1) * p - Overshoot);
}

double ElasticOut(double p) {
  constexpr double Period = 0.3;
  // The quarter-period shift makes the sine -1 at p = 0, so the curve starts at 0.
  return std::exp2(-10 * p) * std::sin((p - Period / 4) * 2 * pi / Period) + 1;
}

double BounceOut(double p) {
  constexpr double Span = 2.75;
  // A parabola with its lowest point at apex / Span; the last one ends at 0.015625 + 0.984375 = 1.
  const auto arc = [p](double apex, double height) { return Span * Span * std::pow(p - apex / Span, 2) + height; };
  if (p < 1 / Span) return arc(0, 0);
  if (p < 2 / Span) return arc(1.5, 0.75);
  if (p < 2.5 / Span) return arc(2.25, 0.9375);
  return arc(2.625, 0.984375);
}

}  // namespace

// Out is declared before InOut and so is ready when BothHalves copies it. Both arguments are read
// twice and must not be moved from.
GenericEaseImpl::GenericEaseImpl(EaseFunc easeIn, EaseFunc easeOut, EaseFunc easeInOut)
    : In(easeIn ? easeIn : Reversed(easeOut)),
      Out(easeOut ? easeOut : Reversed(easeIn)),
      InOut(easeInOut ? easeInOut : BothHalves(Out)) {}

GenericEaseImpl GenericEaseImpl::FromIn(EaseFunc easeIn, EaseFunc easeInOut) {
  return {std::move(easeIn), {}, std::move(easeInOut)};
}

GenericEaseImpl GenericEaseImpl::FromOut(EaseFunc easeOut, EaseFunc easeInOut) {
  return {{}, std::move(easeOut), std::move(easeInOut)};
}

namespace Ease {

float Linear(float percent) {
  return percent;
}

const GenericEaseImpl Quad = Power(2);
const GenericEaseImpl Cubic = Power(3);
const GenericEaseImpl Quart = Power(4);
const GenericEaseImpl Quint = Power(5);
const GenericEaseImpl Sine = GenericEaseImpl::FromOut([](double p) { return std::sin(p * pi / 2); });
// Without the special case the end would be 1 - 1/1024.
const GenericEaseImpl Expo = GenericEaseImpl::FromOut([](double p) { return p == 1 ? 1 : 1 - std::exp2(-10 * p); });
const GenericEaseImpl Circ = GenericEaseImpl::FromOut([](double p) { return std::sqrt(1 - (p - 1) * (p - 1)); });
const GenericEaseImpl Back = GenericEaseImpl::FromIn(BackIn);
const GenericEaseImpl Elastic = GenericEaseImpl::FromOut(ElasticOut);
const GenericEaseImpl Bounce = GenericEaseImpl::FromOut(BounceOut);

float Generic::Reverse(float percent, const EaseFunc& easeFunc) {
  return 1 - easeFunc(1 - percent);
}

float Generic::InOut(float percent, const EaseFunc& easeOut) {
  // For Quad, 0.25 gives (1 - 0.75) / 2 = 0.125 and 0.75 gives 0.75 / 2 + 0.5 = 0.875.
  return percent < 0.5f ? Reverse(2 * percent, easeOut) / 2 : easeOut(2 * percent - 1) / 2 + 0.5f;
}

}  // namespace Ease
}  // namespace vorlix
