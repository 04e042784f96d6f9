// A returning player's files, made once in a child process, for the benchmarks that launch the game again on them.
#pragma once

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "tests/journeys/GameTest.h"

namespace vorlix {

struct ChildRun {
  /// What the work gave, in seconds.
  Seconds Result{};
  double PeakMegabytes = 0;
};

/// Does the work in a child process, so that each measure starts from a fresh process without Qt.
template <class Work>
ChildRun InChild(Work work) {
  int ends[2];
  if (pipe(ends) != 0) throw std::runtime_error("No pipe");
  const pid_t child = fork();
  if (child == 0) {
    close(ends[0]);
    const double result = work().count();
    [[maybe_unused]] const auto written = write(ends[1], &result, sizeof result);
    _exit(0);
  }
  close(ends[1]);
  double result = 0;
  [[maybe_unused]] const auto got = read(ends[0], &result, sizeof result);
  close(ends[0]);
  int status = 0;
  rusage usage{};
  wait4(child, &status, 0, &usage);
  return {Seconds(result), static_cast<double>(usage.ru_maxrss) / 1024};
}

/// A returning player's files, the game's and its sandbox's, as a first launch left them: the account made and the
/// terms accepted.
class ReturningPlayer {
public:
  ReturningPlayer() {
    InChild([this] {
      GameDriver game;
      game.ReachDashboard();
      game.Quit();
      game.StopSandbox();
      game.preferences.Save();
      std::filesystem::copy(game.folder.Path(), _files.Path(), std::filesystem::copy_options::recursive);
      return Seconds{};
    });
  }

  const std::filesystem::path& Path() const { return _files.Path(); }

  /// Gives the files to a driver that has not launched yet, whose sandbox then starts again on them.
  void MoveInto(GameDriver& game) const {
    game.StopSandbox();
    std::filesystem::copy(_files.Path(), game.folder.Path(),
                          std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
    // The driver's preferences were read when it was made, from an empty folder.
    const auto stored = nlohmann::json::parse(std::ifstream(game.folders.Persistent / "preferences.json"));
    for (const auto& [key, value] : stored.items()) {
      if (value.is_number_integer()) game.preferences.SetInt(key, value.get<int>());
      if (value.is_number_float()) game.preferences.SetFloat(key, value.get<float>());
      if (value.is_string()) game.preferences.SetString(key, value.get<std::string>());
    }
    game.StartSandbox();
  }

private:
  TemporaryFolder _files;
};

}  // namespace vorlix
