// A sound as its recipe describes it. docs/content.md has the format.
#pragma once

#include <stdexcept>
#include <string_view>
#include <vector>

namespace vorlix::synth {

struct Partial {
  double Ratio = 1;
  double Level = 1;
};

/// Times are in seconds, frequencies in hertz and intervals in semitones; 0 turns an effect off.
struct Voice {
  /// None makes noise.
  std::vector<Partial> Partials = {{}};
  double FmRatio = 0;
  double FmDepth = 0;
  double FmDecay = 0;
  double SlideInterval = 0;
  double SlideTime = 0;
  double VibratoRate = 0;
  double VibratoInterval = 0;
  double Attack = 0.003;
  /// The time in which the level falls two thirds of the way to `Sustain`.
  double Decay = 0;
  double Sustain = 0;
  double Release = 0.03;
  double Lowpass = 0;
  double Highpass = 0;
  double Gain = 1;
};

struct Note {
  Voice Instrument;
  double Start = 0;
  /// Until its release begins.
  double Length = 0;
  double Frequency = 0;
  double Velocity = 1;
};

class RecipeError : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

struct Recipe {
  /// A mistake is a `RecipeError` that names its line.
  static Recipe Parse(std::string_view source);

  std::vector<Note> Notes;
  int SampleRate = 44100;
  double Peak = 0.7;
  double Reverb = 0;
  /// 0 for a sound that ends when its last note has died away.
  double LoopLength = 0;
};

}  // namespace vorlix::synth
