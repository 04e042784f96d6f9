/*
 * Each note is synthesised alone, as summed sines or as noise, then filtered, shaped by its
 * envelope and added to a mix that grows to fit. The order of steps in `Render` matters: the
 * reverb lengthens the mix, the loop then folds the overhang back to its start, and only after
 * that is the loudest sample known, from which the gain to 16 bits follows. Until that last step
 * samples are doubles, so notes may add up beyond 1 without clipping.
 */
#include "tools/synth/Synthesiser.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/runtime/Random.h"

namespace vorlix::synth {
namespace {

using Signal = std::vector<double>;

constexpr double Turn = 2 * std::numbers::pi;

std::size_t SamplesIn(double seconds, double rate) {
  return static_cast<std::size_t>(std::lround(seconds * rate));
}

/// From 1 towards 0; a time constant of 0 holds it at 1.
double Fall(double time, double timeConstant) {
  return timeConstant > 0 ? std::exp(-time / timeConstant) : 1;
}

// With `Sustain` 0.5, the level one `Decay` after the attack is 0.5 + 0.5 * 0.37 = 0.68; with
// `Decay` 0 it stays at 1 whatever `Sustain` says. The release is squared: halfway through, a
// quarter of the level is left.
double Envelope(const Note& note, double time) {
  const Voice& voice = note.Instrument;
  const double rise = time < voice.Attack ? time / voice.Attack : 1;
  const double held = std::lerp(voice.Sustain, 1.0, Fall(std::max(0.0, time - voice.Attack), voice.Decay));
  const double left = time > note.Length ? 1 - (time - note.Length) / voice.Release : 1;
  return rise * held * left * left;
}

// Intervals add up in semitones before they become a factor, so 12 doubles the frequency. The
// slide holds its full interval once `SlideTime` has passed.
double FrequencyAt(const Note& note, double time) {
  const Voice& voice = note.Instrument;
  const double slid = voice.SlideTime > 0 ? std::min(1.0, time / voice.SlideTime) : 0;
  const double wobble = std::sin(Turn * voice.VibratoRate * time);
  return note.Frequency * std::exp2((voice.SlideInterval * slid + voice.VibratoInterval * wobble) / 12);
}

Signal Tone(const Note& note, std::size_t samples, double rate) {
  const Voice& voice = note.Instrument;
  Signal signal(samples);
  double phase = 0;
  for (std::size_t index = 0; index < samples; ++index) {
    const double time = static_cast<double>(index) / rate;
    const double frequency = FrequencyAt(note, time);
    const double bent = phase + voice.FmDepth * Fall(time, voice.FmDecay) * std::sin(phase * voice.FmRatio);
    for (const Partial& partial : voice.Partials) {
      // A partial at or above half the sample rate would fold back as a false lower tone: at
      // 44100, 8000 Hz with ratio 3 makes 24000 and is left out.
      if (frequency * partial.Ratio < rate / 2) signal[index] += partial.Level * std::sin(bent * partial.Ratio);
    }
    // Summing the phase keeps the wave unbroken while slide and vibrato move the frequency.
    phase += Turn * frequency / rate;
  }
  return signal;
}

Signal Noise(std::size_t samples, IRandom& random) {
  Signal signal(samples);
  std::ranges::generate(signal, [&] { return random.Range(-1.0, 1.0); });
  return signal;
}

enum class Keep { Low, High };

/// Two one-pole stages: 12 decibels to the octave.
void Filter(Signal& signal, Keep keep, double cutoff, double rate) {
  if (cutoff <= 0) return;
  const double pull = 1 - std::exp(-Turn * cutoff / rate);
  for (int stage = 0; stage < 2; ++stage) {
    double low = 0;
    for (double& sample : signal) {
      // Both kinds run the same low-pass; `High` keeps what it takes away.
      low += pull * (sample - low);
      sample = keep == Keep::Low ? low : sample - low;
    }
  }
}

void MixIn(Signal& mix, const Note& note, double rate, IRandom& random) {
  const Voice& voice = note.Instrument;
  const std::size_t samples = SamplesIn(note.Length + voice.Release, rate);
  Signal signal = voice.Partials.empty() ? Noise(samples, random) : Tone(note, samples, rate);
  Filter(signal, Keep::Low, voice.Lowpass, rate);
  Filter(signal, Keep::High, voice.Highpass, rate);

  const std::size_t start = SamplesIn(note.Start, rate);
  // Notes may come in any order and overlap, so the mix only ever grows.
  mix.resize(std::max(mix.size(), start + samples));
  for (std::size_t index = 0; index < samples; ++index) {
    mix[start + index] +=
        signal[index] * Envelope(note, static_cast<double>(index) / rate) * voice.Gain * note.Velocity;
  }
}

/// Damped echoes side by side, then smeared by two all-pass stages.
void AddReverb(Signal& mix, double amount, double rate) {
  constexpr double Tail = 1.2;
  constexpr double Feedback = 0.78;
  constexpr double Brightness = 0.6;
  mix.resize(mix.size() + SamplesIn(Tail, rate));

  Signal room(mix.size());
  for (const double delay : {0.0297, 0.0371, 0.0411, 0.0437}) {
    Signal line(SamplesIn(delay, rate));
    double damped = 0;
    for (std::size_t index = 0; index < mix.size(); ++index) {
      // This slot was written one delay ago, so it is read before the new echo replaces it.
      double& echo = line[index % line.size()];
      room[index] += echo / 4;
      damped += Brightness * (echo - damped);
      echo = mix[index] + Feedback * damped;
    }
  }
  for (const double delay : {0.005, 0.0017}) {
    Signal line(SamplesIn(delay, rate));
    for (std::size_t index = 0; index < room.size(); ++index) {
      double& echo = line[index % line.size()];
      const double fed = room[index] + 0.7 * echo;
      room[index] = std::exchange(echo, fed) - 0.7 * fed;
    }
  }
  for (std::size_t index = 0; index < mix.size(); ++index) mix[index] += amount * room[index];
}

Signal Wrapped(const Signal& mix, std::size_t length) {
  Signal loop(length);
  // A mix longer than the loop may go round more than once; a shorter one leaves silence at the
  // end.
  for (std::size_t index = 0; index < mix.size(); ++index) loop[index % length] += mix[index];
  return loop;
}

}  // namespace

AudioClip Render(const Recipe& recipe) {
  const double rate = recipe.SampleRate;
  // The noise notes draw from this one generator in turn, so a new order of notes changes their
  // noise.
  SeededRandom random(1);
  Signal mix;
  for (const Note& note : recipe.Notes) MixIn(mix, note, rate, random);
  if (recipe.Reverb > 0) AddReverb(mix, recipe.Reverb, rate);
  if (recipe.LoopLength > 0) mix = Wrapped(mix, SamplesIn(recipe.LoopLength, rate));

  // Keeps the division below from dividing by zero when the mix is silent.
  double loudest = 1e-9;
  for (const double sample : mix) loudest = std::max(loudest, std::abs(sample));
  const double gain = std::min(recipe.Peak, 1.0) * INT16_MAX / loudest;

  AudioClip clip{.SampleRate = recipe.SampleRate};
  for (const double sample : mix) clip.Samples.push_back(static_cast<std::int16_t>(std::lround(sample * gain)));
  return clip;
}

}  // namespace vorlix::synth
