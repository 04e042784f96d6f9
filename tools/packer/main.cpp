/*
 * Hands the folders named on the command line to PackContent; exit code 2 means too few arguments,
 * 1 a failed pack.
 */
#include <fmt/format.h>

#include "tools/packer/Packer.h"

int main(int argc, char** argv) {
  if (argc < 4) {
    fmt::print(stderr, "Usage: vorlix-pack SHARE SOUNDS SOURCE...\n");
    return 2;
  }
  try {
    vorlix::PackContent({.Sources = {argv + 3, argv + argc}, .Sounds = argv[2], .Share = argv[1]});
  } catch (const std::exception& error) {
    fmt::print(stderr, "vorlix-pack: {}\n", error.what());
    return 1;
  }
}
