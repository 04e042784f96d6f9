/*
 * Tests the music controller and the game's audio sources against the test platform, which records
 * what was played. Bindings are made by hand, with a clip built in memory, so no asset has to
 * load. Time passes only through Step and Run, which makes the fades exact.
 */
#include "modules/game_audio/internal/MusicController.h"
#include "ostrel/audio_manager/AudioManagerInstaller.h"
#include "tests/harness/TestPlatform.h"

namespace vorlix {
namespace {

AudioClipPtr Clip(std::string name) {
  return std::make_shared<AudioClip>(AudioClip{.Name = std::move(name), .Samples = std::vector<std::int16_t>(441'000)});
}

class GameAudioTest : public PlatformTest {
protected:
  GameAudioTest() {
    AudioManagerInstaller{.BindDefaultAudioSources = false}.InstallBindings(container);
    container.Bind<KSTAudioSources>().As<IAudioSources>();
    container.Bind<MusicController>(std::function<AudioClipPtr()>([] { return Clip("music"); })).As<IMusicController>();
    container.Start(loop);
  }

  KSTAudioSources& Sources() { return container.Get<KSTAudioSources>(); }
  IMusicController& Music() { return container.Get<IMusicController>(); }
  const AudioSource& MusicSource() { return Sources().Music; }

  Container container{&services};
};

// Plays through the shared effects source, a new effects source and the default one, once with
// each group muted. All three belong to the effects group, so only the round with the music muted
// is heard.
TEST_F(GameAudioTest, MusicAndEffectsEachFollowTheirOwnGroup) {
  EXPECT_EQ(MusicSource().OutputGroup->Name(), "Music");
  auto& manager = container.Get<IAudioManagerService>();
  for (const char* const muted : {"Music", "FX"}) {
    manager.MuteGroup(true, muted);
    Sources().PlaySfxOneShot(Clip(std::string("one-shot with muted ") + muted));
    Sources().GetNewAudioSourceFromSfxChannel().PlayOneShot(Clip(std::string("own source with muted ") + muted));
    container.Get<IAudioSources>().GetIndependentAudioSource().PlayOneShot(
        Clip(std::string("default source with muted ") + muted));
    Step();
    // Unmuted before the next round, so that one group at a time is silent.
    manager.MuteGroup(false, muted);
  }
  EXPECT_THAT(audio.played, testing::UnorderedElementsAre("one-shot with muted Music", "own source with muted Music",
                                                          "default source with muted Music"));
}

TEST_F(GameAudioTest, AFadeWithNoWayToGoEndsAtTheNextFrame) {
  // A stop right after a start, from silence: the source is silenced at once.
  Music().PlayMainMusic();
  // The volume is still 0, so this fade has no length; the next tick ends it and stops the source.
  Music().StopMainMusic();
  Step();
  EXPECT_FALSE(MusicSource().IsPlaying());

  Music().PlayMainMusic();
  // From 0 to 1 is the whole way, which takes the full two seconds.
  Run(2s);
  EXPECT_EQ(MusicSource().Volume, 1);
  // Fading from 1 to 1 also ends at once, but at a volume above 0, so the music plays on.
  Music().PlayMainMusic();
  Step();
  EXPECT_EQ(MusicSource().Volume, 1);
  EXPECT_TRUE(MusicSource().IsPlaying());
}

}  // namespace
}  // namespace vorlix
