#include "tests/harness/TestPlatform.h"

#include <cmath>
#include <cstdlib>

#include "platform/runtime/Text.h"

namespace vorlix {
namespace {

std::uint64_t Seed() {
  const char* const seed = std::getenv("VORLIX_SEED");
  // An unset variable or one that is not a number gives 1, so runs repeat by default.
  return text::Parse<std::uint64_t>(seed ? seed : "").value_or(1);
}

}  // namespace

TemporaryFolder::TemporaryFolder() {
  std::string path = std::filesystem::temp_directory_path() / "vorlix-test-XXXXXX";
  // mkdtemp replaces the six X characters in place, so afterwards the string holds the real name.
  if (!mkdtemp(path.data())) throw std::system_error(errno, std::generic_category(), "Cannot make " + path);
  _path = path;
}

TemporaryFolder::~TemporaryFolder() {
  std::error_code ignored;
  // The overload with an error code keeps a failed removal from throwing out of the destructor.
  std::filesystem::remove_all(_path, ignored);
}

std::unique_ptr<IVoice> TestAudioOutput::Play(const AudioClipPtr& clip, Seconds, const VoiceSettings& settings) {
  if (settings.Gain > 0) played.push_back(clip->Name);
  return nullptr;
}

TestPlatform::TestPlatform() : random(Seed()) {
  services.BindInstance(clock).As<IClock>();
  services.BindInstance(random).As<IRandom>();
  services.BindInstance(loop);
  services.BindInstance(application);
  services.BindInstance(network).As<IHttpClient, IWebSocketClient>();
  services.BindInstance(device).As<IDevice>();
  services.BindInstance(audio).As<IAudioOutput>();
  services.BindInstance(settings);
  services.BindInstance(folders);
  services.BindInstance(preferences);
  services.BindInstance(keyring).As<IKeyring>();
}

void TestPlatform::Step(int frames, Seconds frameTime) {
  for (int frame = 0; frame < frames; ++frame) {
    clock.Advance(frameTime);
    loop.Step();
  }
}

void TestPlatform::Run(Seconds time) {
  // Part frames round up: 0.03 s takes 2 frames. The small subtraction keeps a quotient a hair
  // above 15 from becoming 16.
  Step(static_cast<int>(std::ceil(time / FrameTime - 1e-6)));
}

bool TestPlatform::RunUntil(const std::function<bool()>& condition, Seconds limit) {
  // The condition is checked before the deadline, so success in the very last frame still counts.
  for (const Seconds deadline = clock.RealTime() + limit; !condition(); Step()) {
    if (clock.RealTime() >= deadline) return false;
  }
  return true;
}

bool TestPlatform::RunRoutine(Routine routine, Seconds limit) {
  RoutineHost host(loop);
  const RoutineHandle running = host.Start(std::move(routine));
  return RunUntil([&] { return !running.IsRunning(); }, limit);
}

}  // namespace vorlix
