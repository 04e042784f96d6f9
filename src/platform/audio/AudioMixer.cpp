/*
 * Keeps the levels in decibels and turns them into linear gain on request, multiplying up through
 * the parents. Parameters are matched by name against the groups on each call.
 */
#include "platform/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

namespace vorlix {
namespace {

auto Exposing(std::string_view parameter) {
  return [parameter](const AudioMixerGroup& group) { return group.Name() + "Volume" == parameter; };
}

}  // namespace

float AudioMixerGroup::Gain() const {
  // 20 dB down is a tenth: a group and its master at -20 each give 0.01. The floor gives a true 0,
  // where the formula would still leave 0.0001.
  const float own = _decibels <= AudioMixer::SilenceDecibels ? 0 : std::pow(10.0f, _decibels / 20);
  return _parent ? own * _parent->Gain() : own;
}

AudioMixer::AudioMixer(std::string name, std::string masterGroup, const std::vector<std::string>& groups)
    : _name(std::move(name)) {
  // A deque does not move its elements when it grows at the end, so the groups' pointers to the
  // master stay valid.
  const AudioMixerGroup& master = _groups.emplace_back(std::move(masterGroup), nullptr);
  for (const std::string& group : groups) _groups.emplace_back(group, &master);
}

const AudioMixerGroup* AudioMixer::FindGroup(std::string_view name) const {
  const auto group = std::ranges::find(_groups, name, &AudioMixerGroup::Name);
  return group == _groups.end() ? nullptr : &*group;
}

bool AudioMixer::SetFloat(std::string_view parameter, float decibels) {
  const auto group = std::ranges::find_if(_groups, Exposing(parameter));
  if (group == _groups.end()) return false;
  group->_decibels = decibels;
  return true;
}

std::optional<float> AudioMixer::GetFloat(std::string_view parameter) const {
  const auto group = std::ranges::find_if(_groups, Exposing(parameter));
  if (group == _groups.end()) return std::nullopt;
  return group->_decibels;
}

}  // namespace vorlix
