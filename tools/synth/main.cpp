/*
 * Reads a recipe, renders it and writes a WAV file; it exits with 2 for wrong usage and 1 for a
 * failure.
 */
#include <fmt/format.h>

#include "platform/storage/Files.h"
#include "tools/synth/Synthesiser.h"

int main(int argc, char** argv) {
  using namespace vorlix;
  if (argc != 3) {
    fmt::print(stderr, "Usage: vorlix-synth RECIPE OUTPUT.wav\n");
    return 2;
  }
  try {
    const std::optional<std::string> source = files::Read(argv[1]);
    if (!source) throw synth::RecipeError("cannot be read");
    // Nothing is written unless parsing and rendering succeed.
    files::Write(argv[2], synth::Render(synth::Recipe::Parse(*source)).ToWav());
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}: {}\n", argv[1], error.what());
    return 1;
  }
}
