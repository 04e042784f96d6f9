// The mixer: groups below a master, each with a level in decibels.
#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

namespace vorlix {

class AudioMixerGroup {
public:
  AudioMixerGroup(std::string name, const AudioMixerGroup* parent) : _name(std::move(name)), _parent(parent) {}

  const std::string& Name() const { return _name; }
  /// The linear gain that it and its parent give a sound.
  float Gain() const;

private:
  friend class AudioMixer;

  std::string _name;
  const AudioMixerGroup* _parent;
  float _decibels = 0;
};

/// Each group exposes its level as the parameter "<group>Volume".
class AudioMixer {
public:
  /// At this level and below, a group is silent.
  static constexpr float SilenceDecibels = -80;

  AudioMixer(std::string name, std::string masterGroup, const std::vector<std::string>& groups);
  AudioMixer(const AudioMixer&) = delete;
  AudioMixer& operator=(const AudioMixer&) = delete;

  const std::string& Name() const { return _name; }
  /// The master first.
  const std::deque<AudioMixerGroup>& Groups() const { return _groups; }
  const AudioMixerGroup* FindGroup(std::string_view name) const;

  /// False, or nothing, for a parameter that the mixer does not expose.
  bool SetFloat(std::string_view parameter, float decibels);
  std::optional<float> GetFloat(std::string_view parameter) const;

private:
  std::string _name;
  std::deque<AudioMixerGroup> _groups;
};

}  // namespace vorlix
