#include "platform/audio/AudioSource.h"
#include "tests/harness/TestPlatform.h"

namespace vorlix {
namespace {

class AudioTest : public PlatformTest {
protected:
  AudioClipPtr second = std::make_shared<AudioClip>(AudioClip{"second", 8000, std::vector<std::int16_t>(8000, 7)});
  AudioSource source{loop, application, audio};
};

TEST_F(AudioTest, AGroupsGainIncludesTheMasters) {
  AudioMixer mixer("Game", "Master", {"FX"});
  mixer.SetFloat("FXVolume", -20);
  mixer.SetFloat("MasterVolume", -20);
  EXPECT_FLOAT_EQ(mixer.FindGroup("FX")->Gain(), 0.01f);
  mixer.SetFloat("MasterVolume", AudioMixer::SilenceDecibels);
  EXPECT_EQ(mixer.FindGroup("FX")->Gain(), 0);
  EXPECT_FALSE(mixer.SetFloat("MusicVolume", 0));
}

TEST_F(AudioTest, PlaybackFollowsPitchLoopsAndRestsWhileTheAppIsPaused) {
  source.Clip = second;
  source.Pitch = 2;
  source.Play();
  Run(0.4s);
  application.ReportPaused(true);
  Run(5s);
  EXPECT_NEAR(source.Time().count(), 0.8, 0.001);
  application.ReportPaused(false);
  Run(0.2s);
  EXPECT_FALSE(source.IsPlaying());

  source.Loop = true;
  source.Play();
  Run(10s);
  EXPECT_TRUE(source.IsPlaying());
}

TEST_F(AudioTest, AWavFileRoundTripsUnlessItIsCutShort) {
  const std::string wav = second->ToWav();
  EXPECT_EQ(AudioClip::FromWav("copy", wav)->Samples, second->Samples);
  EXPECT_EQ(AudioClip::FromWav("cut", wav.substr(0, 100)), nullptr);
}

// Where no sound device can be found, as on a computer without a sound card, the game plays silently and says nothing
// on the terminal. In a fresh process, as the sound library reads its settings once.
TEST(AudioDeviceTest, NoSoundDeviceIsSilentAndPrintsNothing) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        unsetenv("ALSOFT_LOGLEVEL");
        // The drivers that a computer without a sound card tries, and that fail there.
        setenv("ALSOFT_DRIVERS", "alsa", 1);
        setenv("ALSA_CONFIG_PATH", "/dev/null", 1);
        const bool plays =
            OpenAudioDevice()->Play(std::make_shared<AudioClip>(AudioClip{"x", 8000, {0}}), 0s, {}) != nullptr;
        std::exit(plays ? 1 : 0);
      },
      testing::ExitedWithCode(0), "^$");
}

TEST_F(AudioTest, TheRealOutputPlaysWhenThereIsADevice) {
  setenv("ALSOFT_DRIVERS", "null", 1);
  EXPECT_NE(OpenAudioDevice()->Play(second, 0s, {}), nullptr);
}

}  // namespace
}  // namespace vorlix
