#include "ostrel/audio_manager/AudioManagerInstaller.h"
#include "ostrel/audio_manager/AudioSources.h"
#include "ostrel/audio_manager/IVibrationManagerService.h"
#include "ostrel/audio_manager/InitAudioManagerServiceTask.h"
#include "tests/harness/TestPlatform.h"

namespace vorlix {
namespace {

class AudioManagerTest : public PlatformTest {
protected:
  AudioManagerTest() {
    AudioManagerInstaller{}.InstallBindings(container);
    VibrationManagerInstaller{"vibrate"}.InstallBindings(container);
  }

  IAudioManagerService& Manager() { return container.Get<IAudioManagerService>(); }
  float Decibels(std::string_view parameter) { return container.Get<AudioMixer>().GetFloat(parameter).value(); }

  Container container{&services};
};

TEST_F(AudioManagerTest, VolumesBecomeDecibelsAndAreStoredAsGiven) {
  for (const auto& [volume, decibels] : {std::pair{0.5f, -6.02f}, {0.0f, -80.0f}, {-1.0f, -80.0f}, {1.5f, 0.0f}}) {
    Manager().SetVolumeNormalized(volume);
    EXPECT_NEAR(Decibels("MasterVolume"), decibels, 0.01);
    EXPECT_EQ(preferences.GetFloat("MasterVolume"), volume);
    EXPECT_EQ(Manager().IsMuted(), decibels == -80);
  }
}

TEST_F(AudioManagerTest, UnmutingGivesFullVolume) {
  Manager().SetVolumeNormalized(0.3f);
  EXPECT_FALSE(Manager().SwitchSound());
  EXPECT_TRUE(Manager().SwitchSound());
  EXPECT_EQ(Manager().GetVolumeNormalized(), 1);
}

TEST_F(AudioManagerTest, TheTaskRestoresOnlyWhatWasStored) {
  preferences.SetFloat("MusicVolume", 0.1f);
  container.Create<InitAudioManagerServiceTask>()->Execute();
  EXPECT_NEAR(Manager().GetVolumeGroupNormalized("Music"), 0.1, 1e-5);
  EXPECT_FALSE(preferences.HasKey("FXVolume"));
  EXPECT_TRUE(TestLog::Contains("AbstractTask::Complete"));
}

TEST_F(AudioManagerTest, AnUnknownGroupIsReported) {
  EXPECT_EQ(Manager().GetAudioMixerGroup("Voice"), nullptr);
  Manager().SetVolumeGroupNormalized(0.5f, "Voice");
  EXPECT_EQ(Manager().GetVolumeGroupNormalized("Voice"), 1);
  EXPECT_EQ(preferences.GetFloat("VoiceVolume"), 0.5f);
  EXPECT_EQ(TestLog::Count("No such exposed float named VoiceVolume in audio mixer GameAudioMixer"), 2);
  EXPECT_TRUE(TestLog::Contains("NoAudioMixerFoundException"));
}

TEST_F(AudioManagerTest, SourcesFollowTheVolumeOfTheirChannel) {
  auto& sources = container.Get<IAudioSources>();
  Manager().MuteGroup(true, "FX");
  for (const AudioMixerGroup* channel : {Manager().GetAudioMixerGroup("FX"), {}}) {
    AudioSource& source = sources.GetIndependentAudioSource(channel);
    source.PlayOneShot(std::make_shared<AudioClip>(source.OutputGroup->Name()));
    sources.RemoveAudioSource(source);
  }
  EXPECT_THAT(audio.played, testing::ElementsAre("Master"));
}

TEST_F(AudioManagerTest, VibrationIsOnOnlyForAStoredOne) {
  preferences.SetInt("vibrate", 2);
  auto& vibration = container.Get<IVibrationManagerService>();
  EXPECT_EQ(preferences.GetInt("vibrate"), 0);
  vibration.Vibrate();
  vibration.SetEnabled(true);
  vibration.Vibrate();
  EXPECT_EQ(device.Vibrations(), 1);
  EXPECT_EQ(preferences.GetInt("vibrate"), 1);
}

}  // namespace
}  // namespace vorlix
