// What a lobby's player has chosen so far: a step of the slider, then a seat count and a speed that the step offers.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

namespace vorlix {

/// `Step::From(option)` gives an option's step, and steps compare by value. The options come sorted.
template <class Option, class Step>
class LobbyChoice {
public:
  void SetOptions(std::vector<Option> options) {
    _options = std::move(options);
    _steps.clear();
    for (const Option& option : _options) {
      if (std::ranges::find(_steps, Step::From(option)) == _steps.end()) _steps.push_back(Step::From(option));
    }
    _position = 0;
    _playerPosition = _speedPosition = 0;
  }

  const std::vector<Option>& Options() const { return _options; }
  const std::vector<Step>& Steps() const { return _steps; }
  /// Null while there are no options.
  const Step* CurrentStep() const { return _steps.empty() ? nullptr : &_steps[_position]; }
  int Position() const { return _position; }

  /// Another step starts over at its first seat count and speed. Returns whether the step changed.
  bool SelectStep(int position) {
    position = std::clamp(position, 0, std::max(0, static_cast<int>(_steps.size()) - 1));
    if (position == _position) return false;
    _position = position;
    _playerPosition = _speedPosition = 0;
    return true;
  }

  /// The seat counts of the step, rising.
  std::vector<int> SeatCounts() const {
    std::vector<int> counts;
    for (const Option& option : OfStep()) counts.push_back(option.Players);
    std::ranges::sort(counts);
    counts.erase(std::ranges::unique(counts).begin(), counts.end());
    return counts;
  }
  /// The speeds of the step for the chosen seat count, in the options' order.
  std::vector<std::string> Speeds() const {
    std::vector<std::string> speeds;
    for (const Option& option : OfStep()) {
      if (option.Players == SelectedPlayers() && std::ranges::find(speeds, option.SpeedMode) == speeds.end())
        speeds.push_back(option.SpeedMode);
    }
    return speeds;
  }

  int SelectedPlayers() const {
    const std::vector<int> counts = SeatCounts();
    return _playerPosition < static_cast<int>(counts.size()) ? counts[_playerPosition] : 0;
  }
  /// A seat count with fewer speeds than the last one falls back to its first.
  std::string SelectedSpeed() const {
    const std::vector<std::string> speeds = Speeds();
    if (speeds.empty()) return {};
    return speeds[_speedPosition < static_cast<int>(speeds.size()) ? _speedPosition : 0];
  }

  /// Both cycle, and neither changes the other's position.
  void NextPlayers() { _playerPosition = Cycle(_playerPosition, SeatCounts().size()); }
  void NextSpeed() {
    const int count = static_cast<int>(Speeds().size());
    _speedPosition = Cycle(_speedPosition < count ? _speedPosition : 0, count);
  }

  /// The option that the player sees: its whole step, seat count and speed; else one that only shares the step's
  /// `SameKey`. Null when none matches.
  template <class SameKey>
  const Option* MatchingOption(SameKey sameKey) const {
    const Step* step = CurrentStep();
    if (!step) return nullptr;
    const auto chosen = [&](const Option& option) {
      return option.Players == SelectedPlayers() && option.SpeedMode == SelectedSpeed();
    };
    for (const Option& option : _options) {
      if (chosen(option) && Step::From(option) == *step) return &option;
    }
    for (const Option& option : _options) {
      if (chosen(option) && sameKey(option, *step)) return &option;
    }
    return nullptr;
  }

private:
  static int Cycle(int position, std::size_t count) {
    return position < static_cast<int>(count) - 1 ? position + 1 : 0;
  }

  std::vector<Option> OfStep() const {
    std::vector<Option> found;
    if (const Step* step = CurrentStep()) {
      for (const Option& option : _options) {
        if (Step::From(option) == *step) found.push_back(option);
      }
    }
    return found;
  }

  std::vector<Option> _options;
  std::vector<Step> _steps;
  int _position = 0;
  int _playerPosition = 0;
  int _speedPosition = 0;
};

}  // namespace vorlix
