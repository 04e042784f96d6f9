// The components through which a screen plays effects: both play on the effects channel, and the player's effects
// volume silences them.
#include "modules/game_audio/AudioInstaller.h"
#include "modules/game_audio/view/SfxViews.h"
#include "ostrel/audio_manager/IAudioManagerService.h"
#include "tests/harness/screens/ScreenTest.h"

namespace vorlix {
namespace {

// Runs the effect components inside a scene, with the audio services bound before the scene
// starts.
class SfxProxiesTest : public ScreenTest {
protected:
  SfxProxiesTest() {
    // Skipped when the scene already has a mixer, so that audio is not bound twice.
    if (!scene->Services().Has<IAudioManagerService>()) AudioInstaller{}.InstallBindings(scene->Services());
    Start();
  }

  std::ptrdiff_t Played(const char* clip) const { return std::ranges::count(audio.played, clip); }
};

TEST_F(SfxProxiesTest, OneShotsAndAnOwnSourcePlayOnTheEffectsChannel) {
  // The template holds both components, and its settings give the second one its clip and its loop
  // flag.
  QQuickItem& screen = scene->Instantiate<QQuickItem>("SfxProxies");
  Step();
  auto& proxy = *screen.findChild<TriggerSfxByClipProxy*>("Proxy");
  auto& own = *screen.findChild<AddSFXMixerToAudioSource*>("OwnSource");
  EXPECT_EQ(own.Source().OutputGroup->Name(), "FX");
  EXPECT_TRUE(own.Source().Loop);

  // One-shots overlap.
  proxy.PlayAudioClip("ui_toggle");
  proxy.PlayAudioClip("ui_toggle");
  own.Source().Play();
  Run(0.2s);
  EXPECT_EQ(Played("ui_toggle"), 2);
  // A looping source counts as one start, however often it repeats.
  EXPECT_EQ(Played("ui_click"), 1);
  // Stopped here so that the Play below is a new start, made while the group is muted.
  own.Source().Stop();

  auto& mixer = scene->Services().Get<IAudioManagerService>();
  mixer.MuteGroup(true, "FX");
  proxy.PlayAudioClip("ui_toggle");
  own.Source().Play();
  Run(0.2s);
  // The counts from before the mute are unchanged: neither component added a play.
  EXPECT_EQ(Played("ui_toggle"), 2);
  EXPECT_EQ(Played("ui_click"), 1);
}

}  // namespace
}  // namespace vorlix
