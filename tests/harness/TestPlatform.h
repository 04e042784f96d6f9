// The platform's services as tests want them: a stepped clock, a seeded random source, an in-process network and a
// temporary data folder.
#pragma once

#include <gmock/gmock.h>

#include "platform/audio/AudioOutput.h"
#include "platform/device/IDevice.h"
#include "platform/keyring/IKeyring.h"
#include "platform/net/InProcessNetwork.h"
#include "platform/runtime/Application.h"
#include "platform/runtime/Container.h"
#include "platform/runtime/Random.h"
#include "platform/storage/Files.h"
#include "platform/storage/Preferences.h"
#include "platform/storage/Settings.h"
#include "tests/harness/TestLog.h"

namespace vorlix {

/// A new folder that goes with this object.
class TemporaryFolder {
public:
  TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;
  ~TemporaryFolder();

  const std::filesystem::path& Path() const { return _path; }

private:
  std::filesystem::path _path;
};

class TestDevice final : public IDevice {
public:
  explicit TestDevice(const InProcessNetwork& network) : _network(network) {}

  DeviceFacts Facts() const override { return facts; }
  std::int64_t UsedMemoryBytes() const override { return 128 << 20; }
  bool IsNetworkReachable() const override { return _network.IsOnline(); }
  std::string Clipboard() const override { return clipboard; }
  void SetClipboard(const std::string& text) override { clipboard = text; }
  bool OpenUrl(const std::string& url) override {
    openedUrls.push_back(url);
    return opensUrls;
  }

  DeviceFacts facts;
  /// Whether a browser seems to open what is asked.
  bool opensUrls = true;
  std::string clipboard;
  std::vector<std::string> openedUrls;

private:
  const InProcessNetwork& _network;
};

/// Makes no sound, and remembers the names of the clips that were played audibly.
class TestAudioOutput final : public IAudioOutput {
public:
  std::unique_ptr<IVoice> Play(const AudioClipPtr& clip, Seconds from, const VoiceSettings& settings) override;

  std::vector<std::string> played;
};

class TestPlatform {
public:
  static constexpr Seconds FrameTime{0.02};

  /// The seed is 1, or that of the environment variable VORLIX_SEED.
  TestPlatform();
  virtual ~TestPlatform() = default;

  void Step(int frames = 1, Seconds frameTime = FrameTime);
  /// Steps through that much time, frame by frame.
  void Run(Seconds time);
  /// Lets a long time pass in a single frame, as when the device has slept.
  void Skip(Seconds time) { Step(1, time); }
  /// Steps until the condition holds; false when it did not within the limit.
  [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, Seconds limit = 30s);
  /// Runs a routine to its end; false when it did not end within the limit.
  [[nodiscard]] bool RunRoutine(Routine routine, Seconds limit = 30s);

  TemporaryFolder folder;
  SteppedClock clock;
  SeededRandom random;
  FrameLoop loop{clock};
  Application application{loop};
  InProcessNetwork network{loop};
  TestDevice device{network};
  TestAudioOutput audio;
  Settings settings;
  DataFolders folders = DataFolders::Open(folder.Path() / "game", "");
  Preferences preferences{folders.Persistent / "preferences.json"};
  /// As on a machine without a session bus, and so that no test touches the keyring of the person who runs it.
  NoKeyring keyring;
  /// Binds all of the above, as the running game's platform does. Make it the parent of a test's own container.
  Container services;
};

/// The base of most fixtures.
class PlatformTest : public testing::Test, public TestPlatform {
public:
  using TestPlatform::Run;
};

}  // namespace vorlix
