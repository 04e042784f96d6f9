// Records a match as every seat saw it, and plays it back on the table one snapshot at a time.
#pragma once

#include "modules/poker/IMatchRecorder.h"
#include "modules/poker/PokerModel.h"

namespace vorlix {

class Container;

class PokerTimeMachine final : public IMatchRecorder {
public:
  explicit PokerTimeMachine(PokerModel& model) : _model(model) {}

  Event<bool> EnabledChanged;
  Event<bool> ReplayingChanged;

  bool Enabled() const override { return _enabled; }
  void SetEnabled(bool enabled);
  bool Replaying() const override { return _replaying; }
  void SetReplaying(bool replaying);

  /// A state without a profile belongs to nobody, and cannot be replayed.
  void AddState(const GodViewDTO& data) override;

  /// Nicknames, in the order in which they were first seen.
  std::vector<std::string> AvailablePlayers() const;
  const std::string& SelectedPlayer() const { return _selectedPlayer; }
  int CurrentStateIndex() const { return _currentStateIndex; }

  /// Without a nickname it takes the first player, and with an index out of range the first state.
  void Replay(const std::optional<std::string>& playerNickname, int index);
  void Stop() { SetReplaying(false); }
  void ChangePlayer(const std::string& playerNickname);
  void Next() { StepBy(1); }
  void Prev() { StepBy(-1); }

  std::string ToJson(bool pretty) const;
  /// Replaces the recording. A text that is none throws a `MatchJsonError` and changes nothing.
  void FromJson(std::string_view jsonData);

private:
  struct Track {
    std::string Nickname;
    std::vector<GameStatePtr> States;
  };

  std::shared_ptr<Track> FindTrack(const std::string& nickname) const;
  void StepBy(int steps);
  void PushState();

  PokerModel& _model;
  bool _enabled = false;
  bool _replaying = false;
  SerializableTimeMachineData _rawData;
  std::vector<std::shared_ptr<Track>> _tracks;
  /// Shared, because a replay goes on when a paste replaces the recording.
  std::shared_ptr<Track> _selected;
  std::string _selectedPlayer;
  int _currentStateIndex = 0;
};

/// Binds the time machine, which the poker service needs.
void InstallTimeMachine(Container& container);

}  // namespace vorlix
