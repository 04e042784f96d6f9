/*
 * Checks the recipe parser through the notes and errors it gives, and the renderer through
 * properties of its samples such as pitch, peak and length.
 */
#include <gmock/gmock.h>

#include "tools/synth/Synthesiser.h"

namespace vorlix::synth {
namespace {

using testing::_;
using testing::DoubleNear;

auto NoteAt(double start, double length, double frequency, double velocity = 1) {
  return testing::FieldsAre(_, DoubleNear(start, 1e-6), DoubleNear(length, 1e-6), DoubleNear(frequency, 0.01),
                            velocity);
}

TEST(RecipeTest, StepsBecomeNotes) {
  // At tempo 120 a beat is 0.5 s and a step of half a beat 0.25 s. A4 is held for two steps, the
  // dot rests for one, and the chord due at 1.25 swings 0.05 later and ends on time, hence 1.3 and
  // 0.2.
  const Recipe recipe =
      Recipe::Parse("tempo 120\nswing 0.1\nvoice v\nplay v at=1 step=0.5 : A4 - | . F#3+Bb5*0.5 # soft");
  EXPECT_THAT(recipe.Notes,
              testing::ElementsAre(NoteAt(0.5, 0.5, 440), NoteAt(1.3, 0.2, 185, 0.5), NoteAt(1.3, 0.2, 932.33, 0.5)));
}

TEST(RecipeTest, AMistakeNamesItsLine) {
  for (const char* line :
       {"play w : C4", "play v C4", "play v : H4", "voice w fm=1", "voice w wave=organ", "speed 2"}) {
    EXPECT_THAT([&] { Recipe::Parse(std::string("voice v\n") + line); },
                testing::ThrowsMessage<RecipeError>(testing::StartsWith("line 2: ")))
        << line;
  }
}

TEST(SynthesiserTest, ANoteHasItsPitchAndPeakAndEndsInSilence) {
  const auto samples = Render(Recipe::Parse("peak 0.5\nvoice v release=0.1\nplay v step=0.9 : A4")).Samples;
  int risings = 0;
  for (std::size_t index = 1; index < samples.size(); ++index) risings += samples[index - 1] < 0 && samples[index] >= 0;
  // The note and its release fill about a second, so the upward zero crossings count its hertz.
  EXPECT_NEAR(risings, 440, 2);
  EXPECT_NEAR(std::ranges::max(samples), 16384, 2);
  EXPECT_EQ(samples.back(), 0);
}

TEST(SynthesiserTest, WhatRingsOnInALoopWrapsRoundToItsStart) {
  const AudioClip clip = Render(Recipe::Parse("loop 2\nvoice v release=1\nplay v at=1 : A4"));
  EXPECT_EQ(clip.Length(), 2s);
  // No note starts at 0, so anything loud here is the release carried round. At 44100 a cycle of
  // A4 takes about 100 samples, so 200 include a crest.
  EXPECT_GT(std::ranges::max(std::span(clip.Samples).first(200)), 10'000);
}

}  // namespace
}  // namespace vorlix::synth
