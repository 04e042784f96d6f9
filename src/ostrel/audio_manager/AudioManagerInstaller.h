// Binds the mixer with its volumes and sources, and the vibration switch.
#pragma once

#include <string>
#include <vector>

#include "platform/runtime/Container.h"

namespace vorlix {

/// An app's audio installer derives from it, calls it first, and then binds its own channels.
struct AudioManagerInstaller {
  bool BindDefaultAudioSources = true;
  std::string MixerName = "GameAudioMixer";
  std::string MasterAudioMixerGroupName = "Master";
  /// The groups below the master.
  std::vector<std::string> GroupNames = {"Music", "FX"};
  std::string VolumeParamSuffix = "Volume";

  void InstallBindings(Container& container) const;
};

struct VibrationManagerInstaller {
  std::string PreferenceKey = "VibrationEnabled";

  void InstallBindings(Container& container) const;
};

}  // namespace vorlix
