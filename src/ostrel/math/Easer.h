// Eases a value towards a target, at the same pace whatever the frame rate.
//
// `rate` is the share of the remaining distance that one second covers; `dt` is usually `loop.DeltaTime()`.
#pragma once

#include "ostrel/math/Vectors.h"
#include "platform/runtime/Time.h"

namespace vorlix::Easer {

/// The share that `dt` covers.
float AdjustRate(float rate, Seconds dt);
float AdjustRate2(float rate, Seconds dt, float fps);

float Towards(float curr, float target, float rate, Seconds dt);
Vector2 Towards(Vector2 curr, Vector2 target, float rate, Seconds dt);
Vector3 Towards(Vector3 curr, Vector3 target, float rate, Seconds dt);
ColorRGBA Towards(ColorRGBA curr, ColorRGBA target, float rate, Seconds dt);
Quaternion Towards(Quaternion curr, Quaternion target, float rate, Seconds dt);
Pose Towards(const Pose& curr, const Pose& target, float rate, Seconds dt);

/// The shorter way round.
float DegreesTowards(float curr, float target, float rate, Seconds dt);

/// Along an arc, at an even angular speed.
Vector3 SlerpTowards(Vector3 curr, Vector3 target, float rate, Seconds dt);
Quaternion SlerpTowards(Quaternion curr, Quaternion target, float rate, Seconds dt);

}  // namespace vorlix::Easer
