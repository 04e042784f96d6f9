/*
 * Keeps a match twice: as the raw messages, which the JSON copy is written from, and as one track
 * of states for each nickname, which a replay reads. `AddState` fills both, and a paste rebuilds
 * them through it. `Replay` selects a track and an index, and from then on stepping only moves the
 * index and hands the state there to the poker model, whose subscribers redraw the table.
 */
#include "debug/time_machine/PokerTimeMachine.h"

#include <algorithm>

#include "modules/poker/MatchJson.h"
#include "platform/runtime/Container.h"

namespace vorlix {

void PokerTimeMachine::SetEnabled(bool enabled) {
  // The new value is stored before the event goes out, so a handler that asks `Enabled()` already
  // gets it. Setting the same value again raises nothing.
  if (std::exchange(_enabled, enabled) != enabled) EnabledChanged.Raise(enabled);
}

void PokerTimeMachine::SetReplaying(bool replaying) {
  if (std::exchange(_replaying, replaying) != replaying) ReplayingChanged.Raise(replaying);
}

void PokerTimeMachine::AddState(const GodViewDTO& data) {
  _rawData.states.push_back(data);
  for (const GameStatePtr& state : data.states) {
    if (!state || !state->profile) continue;
    auto track = FindTrack(state->profile->nickname);
    // A track gets its first state right below, so none in the list is ever empty.
    if (!track) track = _tracks.emplace_back(std::make_shared<Track>(Track{state->profile->nickname}));
    track->States.push_back(state);
  }
}

std::vector<std::string> PokerTimeMachine::AvailablePlayers() const {
  std::vector<std::string> nicknames;
  for (const auto& track : _tracks) nicknames.push_back(track->Nickname);
  return nicknames;
}

void PokerTimeMachine::Replay(const std::optional<std::string>& playerNickname, int index) {
  if (_tracks.empty()) return;
  const auto track = playerNickname ? FindTrack(*playerNickname) : _tracks.front();
  if (!track) return;
  _selected = track;
  _selectedPlayer = track->Nickname;
  _currentStateIndex = index >= 0 && index < std::ssize(track->States) ? index : 0;
  // The selection and index are set before these events, because their handlers read them to
  // redraw.
  SetEnabled(true);
  SetReplaying(true);
  PushState();
}

void PokerTimeMachine::ChangePlayer(const std::string& playerNickname) {
  if (_replaying) Replay(playerNickname, _currentStateIndex);
}

std::string PokerTimeMachine::ToJson(bool pretty) const {
  return WriteMatchJson(_rawData, pretty);
}

void PokerTimeMachine::FromJson(std::string_view jsonData) {
  const auto recording = ReadMatchJson<SerializableTimeMachineData>(jsonData);
  // Cleared only after the parse, which may throw. `_selected` is left alone and keeps its old
  // track alive.
  _rawData = {};
  _tracks.clear();
  for (const GodViewDTO& message : recording.states) AddState(message);
}

std::shared_ptr<PokerTimeMachine::Track> PokerTimeMachine::FindTrack(const std::string& nickname) const {
  const auto track = std::ranges::find(_tracks, nickname, &Track::Nickname);
  return track == _tracks.end() ? nullptr : *track;
}

void PokerTimeMachine::StepBy(int steps) {
  if (!_selected) return;
  const int count = static_cast<int>(_selected->States.size());
  // Adding `count` keeps the sum from going negative: with 3 states, a step back from 0 gives (0 -
  // 1 + 3) % 3 = 2.
  _currentStateIndex = (_currentStateIndex + steps + count) % count;
  PushState();
}

void PokerTimeMachine::PushState() {
  _model.SetState(_selected->States[_currentStateIndex]);
}

void InstallTimeMachine(Container& container) {
  container.Bind<PokerTimeMachine>().As<IMatchRecorder>();
}

}  // namespace vorlix
