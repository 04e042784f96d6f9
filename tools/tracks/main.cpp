/*
 * Generates the tracks for a seed and writes them as `machine_tracks.json` into the given folder;
 * it exits with 2 for wrong usage and 1 for a failure.
 */
#include <fmt/format.h>

#include <string_view>

#include "platform/storage/Files.h"
#include "tools/tracks/TrackGenerator.h"

int main(int argc, char** argv) {
  using namespace vorlix;
  if (argc != 5 || std::string_view(argv[1]) != "--seed" || std::string_view(argv[3]) != "--output") {
    fmt::print(stderr, "Usage: vorlix-tracks --seed N --output FOLDER\n");
    return 2;
  }
  try {
    // A seed that is no number throws here and ends in the handler below.
    const tracks::Recording recording = tracks::Generate(std::stoull(argv[2]));
    files::Write(std::filesystem::path(argv[4]) / "machine_tracks.json", tracks::ToJson(recording));
  } catch (const std::exception& error) {
    fmt::print(stderr, "vorlix-tracks: {}\n", error.what());
    return 1;
  }
}
