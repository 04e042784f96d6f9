/*
 * Turns the text of a sound recipe into a list of timed notes and the settings for rendering them.
 * Parse feeds the source line by line to a Reader, which keeps settings, voices and notes between
 * lines, and Finish hands over the result. Order matters: a voice must be defined before it is
 * played, and a play line uses the tempo and swing in force at that point. Rate, peak, reverb and
 * loop are read at the end, so their last values count. Mistakes surface as RecipeError.
 */
#include "tools/synth/Recipe.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <map>
#include <span>
#include <sstream>

#include "platform/runtime/Text.h"

namespace vorlix::synth {
namespace {

using Words = std::span<const std::string>;

/// The voice's settings that are plain numbers, or several of them joined by colons.
const std::map<std::string, std::vector<double Voice::*>> VoiceNumbers = {
    {"fm", {&Voice::FmRatio, &Voice::FmDepth, &Voice::FmDecay}},
    {"slide", {&Voice::SlideInterval, &Voice::SlideTime}},
    {"vibrato", {&Voice::VibratoRate, &Voice::VibratoInterval}},
    {"attack", {&Voice::Attack}},
    {"decay", {&Voice::Decay}},
    {"sustain", {&Voice::Sustain}},
    {"release", {&Voice::Release}},
    {"lowpass", {&Voice::Lowpass}},
    {"highpass", {&Voice::Highpass}},
    {"gain", {&Voice::Gain}},
};

// Returns a reference, so callers can assign through it. Unlike operator[], it never adds a name,
// which is how misspelt settings are caught.
template <class Table>
auto& Lookup(Table& table, const std::string& name, std::string_view what) {
  const auto found = table.find(name);
  if (found == table.end()) throw RecipeError(fmt::format("there is no {} '{}'", what, name));
  return found->second;
}

double Number(std::string_view word) {
  const std::optional<double> number = text::Parse<double>(word);
  if (!number) throw RecipeError(fmt::format("'{}' is not a number", word));
  return *number;
}

std::vector<std::string> Pieces(std::string_view word, char separator, std::size_t count) {
  std::vector<std::string> pieces = text::Split(word, separator);
  if (pieces.size() != count) throw RecipeError(fmt::format("'{}' needs {} parts around '{}'", word, count, separator));
  return pieces;
}

double Frequency(std::string_view pitch) {
  // A letter's index is its semitone above C, with spaces for the black keys: C is 0, E is 4, F is
  // 5, A is 9.
  constexpr std::string_view Scale = "C D EF G A B";
  if (pitch == "x") return 440;
  // A word that does not start with a note letter, or has just one character, is read as a
  // frequency: "220" is 220 Hz.
  const std::size_t degree = pitch.size() < 2 ? Scale.npos : Scale.find(pitch.front());
  if (degree == Scale.npos) return Number(pitch);
  const int accidental = pitch[1] == '#' ? 1 : pitch[1] == 'b' ? -1 : 0;
  const double octave = Number(pitch.substr(accidental == 0 ? 1 : 2));
  // Counted from A4 at 440 Hz. For "C5" the exponent is 5 - 4 + (0 - 9) / 12 = 0.25, about 523 Hz;
  // for "Bb3" it is -1 + (11 - 1 - 9) / 12, about 233 Hz.
  return 440 * std::exp2(octave - 4 + (static_cast<int>(degree) + accidental - 9) / 12.0);
}

/// The classic waves are built of sines, so that they hold nothing which the sample rate cannot carry.
std::vector<Partial> Wave(const std::string& name) {
  // Partials run from ratio 1 to `last` in steps of `stride`, each with strength ratio to the
  // power of -falloff.
  struct Series {
    int last, stride, falloff;
  };
  // The triangle gets ratios 1, 3, 5 and 7 with strengths 1, 1/9, 1/25 and 1/49. Noise ends at 0,
  // so its list of partials is empty.
  static const std::map<std::string, Series> waves = {
      {"noise", {0, 1, 1}}, {"sine", {1, 1, 1}}, {"triangle", {7, 2, 2}}, {"square", {13, 2, 1}}, {"saw", {12, 1, 1}}};
  const Series& series = Lookup(waves, name, "wave");
  std::vector<Partial> partials;
  for (double ratio = 1; ratio <= series.last; ratio += series.stride) {
    partials.push_back({ratio, std::pow(ratio, -series.falloff)});
  }
  return partials;
}

std::vector<Partial> Partials(std::string_view list) {
  std::vector<Partial> partials;
  for (const std::string& partial : text::Split(list, ',')) {
    const auto pair = Pieces(partial, ':', 2);
    partials.push_back({Number(pair[0]), Number(pair[1])});
  }
  return partials;
}

void Tune(Voice& voice, const std::string& key, const std::string& value) {
  if (key == "wave" || key == "partials") {
    voice.Partials = key == "wave" ? Wave(value) : Partials(value);
    return;
  }
  const auto& members = Lookup(VoiceNumbers, key, "voice setting");
  const auto numbers = Pieces(value, ':', members.size());
  // Values fill the members in the table's order: "fm=2:3:0.5" sets FmRatio to 2, FmDepth to 3 and
  // FmDecay to 0.5.
  for (std::size_t index = 0; index < members.size(); ++index) voice.*members[index] = Number(numbers[index]);
}

class Reader {
public:
  void ReadLine(const std::string& line) {
    std::istringstream stream(line);
    std::vector<std::string> words(std::istream_iterator<std::string>(stream), {});
    // A comment starts only at a word that begins with '#', so the sharp in "C#4" survives.
    words.erase(std::ranges::find_if(words, [](const std::string& word) { return word.starts_with('#'); }),
                words.end());
    // Bar lines are for the reader's eye and take no time.
    std::erase(words, "|");
    if (words.empty()) return;
    if (words.size() < 2) throw RecipeError(fmt::format("'{}' needs a value", words[0]));

    const Words rest = Words(words).subspan(2);
    // operator[] creates the voice on first mention, and a later line with the same name changes
    // only the settings it lists.
    if (words[0] == "voice") return DefineVoice(_voices[words[1]], rest);
    if (words[0] == "play") return Play(Lookup(_voices, words[1], "voice"), rest);
    Lookup(_settings, words[0], "setting") = Number(words[1]);
  }

  Recipe Finish() {
    if (_notes.empty()) throw RecipeError("the recipe plays nothing");
    // Moves the notes out, so a Reader can finish only once. The loop is written in beats and
    // converted with the final tempo.
    return {std::move(_notes), static_cast<int>(_settings["rate"]), _settings["peak"], _settings["reverb"],
            TimeOf(_settings["loop"])};
  }

private:
  static void DefineVoice(Voice& voice, Words settings) {
    for (const std::string& setting : settings) {
      const auto pair = Pieces(setting, '=', 2);
      Tune(voice, pair[0], pair[1]);
    }
  }

  void Play(const Voice& voice, Words words) {
    const auto colon = std::ranges::find(words, ":");
    if (colon == words.end()) throw RecipeError("the steps must follow a ':'");
    std::map<std::string, double> options = {{"at", 0}, {"step", 1}, {"times", 1}};
    for (const std::string& option : Words(words.begin(), colon)) {
      const auto pair = Pieces(option, '=', 2);
      Lookup(options, pair[0], "option") = Number(pair[1]);
    }

    const Words steps(colon + 1, words.end());
    const double step = options["step"];
    double beat = options["at"];
    // `beat` runs on from round to round, so repeats follow each other without a gap.
    for (int round = 0; round < options["times"]; ++round) {
      for (auto word = steps.begin(); word != steps.end(); ++word, beat += step) {
        // A dot is a rest. A dash prolongs the note before it and was already counted when that
        // note was added.
        if (*word == "." || *word == "-") continue;
        // The note lasts until the next word that is no dash: in "C4 - - E4" with step 0.5, C4
        // spans 3 steps, or 1.5 beats. A note never reaches past the end of its round.
        const auto next = std::find_if(word + 1, steps.end(), [](const std::string& later) { return later != "-"; });
        AddChord(voice, *word, TimeOf(beat), TimeOf(beat + step * static_cast<double>(next - word)));
      }
    }
  }

  void AddChord(const Voice& voice, std::string_view chord, double start, double end) {
    // The velocity is split off before the pitches, so in "C4+E4*0.5" it applies to both notes.
    const std::size_t star = chord.find('*');
    const double velocity = star == chord.npos ? 1 : Number(chord.substr(star + 1));
    for (const std::string& pitch : text::Split(chord.substr(0, star), '+')) {
      _notes.push_back({voice, start, end - start, Frequency(pitch), velocity});
    }
  }

  double TimeOf(double beat) {
    // Swing delays beats that fall halfway. At tempo 120 with swing 0.2, beat 1.5 comes at 1.7 *
    // 60 / 120 = 0.85 s instead of 0.75 s. The tolerance absorbs rounding from adding up steps.
    const bool isOffBeat = std::abs(beat - std::floor(beat) - 0.5) < 1e-6;
    return (beat + (isOffBeat ? _settings["swing"] : 0)) * 60 / _settings["tempo"];
  }

  // Also the list of permitted settings, since ReadLine rejects any name that is not already here.
  std::map<std::string, double> _settings = {{"tempo", 60}, {"rate", 44100}, {"peak", 0.7},
                                             {"reverb", 0}, {"loop", 0},     {"swing", 0}};
  std::map<std::string, Voice> _voices;
  std::vector<Note> _notes;
};

}  // namespace

Recipe Recipe::Parse(std::string_view source) {
  Reader reader;
  int number = 0;
  for (const std::string& line : text::Split(source, '\n')) {
    ++number;
    try {
      reader.ReadLine(line);
    } catch (const RecipeError& error) {
      // Adds the line number, counted from 1. An error from Finish concerns the whole recipe and
      // carries none.
      throw RecipeError(fmt::format("line {}: {}", number, error.what()));
    }
  }
  return reader.Finish();
}

}  // namespace vorlix::synth
