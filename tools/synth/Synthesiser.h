// Turns a recipe into samples: the same ones on every build.
#pragma once

#include "platform/audio/AudioClip.h"
#include "tools/synth/Recipe.h"

namespace vorlix::synth {

AudioClip Render(const Recipe& recipe);

}  // namespace vorlix::synth
