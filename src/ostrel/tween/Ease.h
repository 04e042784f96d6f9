// Easing functions: they map a progress from 0 to 1 to an eased one. Nothing is clamped.
#pragma once

#include <functional>

namespace vorlix {

using EaseFunc = std::function<float(float)>;

/// One curve in its three directions. Those not given are derived from the others.
class GenericEaseImpl {
public:
  /// Throws when there is neither an in nor an out function.
  GenericEaseImpl(EaseFunc easeIn, EaseFunc easeOut, EaseFunc easeInOut);

  static GenericEaseImpl FromIn(EaseFunc easeIn, EaseFunc easeInOut = {});
  static GenericEaseImpl FromOut(EaseFunc easeOut, EaseFunc easeInOut = {});

  /// Called as `Ease::Quad.Out(0.5f)`, or handed to a tween as `Ease::Quad.Out`.
  const EaseFunc In;
  const EaseFunc Out;
  const EaseFunc InOut;
};

namespace Ease {

float Linear(float percent);

extern const GenericEaseImpl Quad, Cubic, Quart, Quint, Sine, Expo, Circ, Back, Elastic, Bounce;

namespace Generic {

/// Turns an in function into an out function, and the other way round.
float Reverse(float percent, const EaseFunc& easeFunc);
float InOut(float percent, const EaseFunc& easeOut);

}  // namespace Generic
}  // namespace Ease
}  // namespace vorlix
