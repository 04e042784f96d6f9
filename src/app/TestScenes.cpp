#include "app/TestScenes.h"

#include "app/MainScene.h"
#include "debug/mocks/AccountMocks.h"
#include "ostrel/assets/IAssetLoadingService.h"
#include "ostrel/device/AndroidNativeInterface.h"
#include "ostrel/feature_config/IFeatureConfigFetchService.h"
#include "platform/runtime/Console.h"
#include "platform/scene/Scene.h"

namespace vorlix {
namespace {

/// Logs in at once, without a backend. Until a button is pressed it asks for the player's choice.
class SceneUserService final : public IUserService {
public:
  SceneUserService(UserModelMock& model, FrameLoop& loop) : _model(model), _loop(loop) {
    // Posted, not raised, because nobody can have subscribed while the constructor runs. The guard
    // drops the call if the service is gone by then.
    _loop.Post(_lifetime.Guard([this] { ManualLoginTriggered.Raise(); }));
  }

  IUserModel& UserModel() const override { return _model; }
  void AttemptAutoLogin() override { ManualLoginTriggered.Raise(); }
  void LoginAsGuest() override { LogIn("GuestId"); }
  void LoginAsFb() override { LogIn("facebookId"); }
  // Only reports completion; the model keeps the user it has.
  void Logout(bool, std::optional<std::string>, std::optional<std::string>, Action onComplete) override {
    Call(onComplete);
  }
  void LinkGuestToFacebook() override {}
  void ConvertGuestToFacebook() override {}

private:
  void LogIn(std::string id) {
    LoginStarted.Raise();
    // The user is set before LoginFinished is raised, so that listeners already find the new one:
    // after LoginAsGuest, the id "GuestId".
    _loop.Post(_lifetime.Guard([this, id = std::move(id)] {
      auto user = std::make_shared<User>();
      user->SetId(id);
      _model.SetUser(std::move(user));
      LoginFinished.Raise();
    }));
  }

  UserModelMock& _model;
  FrameLoop& _loop;
  Lifetime _lifetime;
};

/// Fetches what the dialogs' pictures need, and the bundle of the stock dialogs, as the start-up would.
class SceneUiAssets {
public:
  // Two steps in a row: the configs, then the bundle. `Loaded` turns true only after both; a
  // failure of either is logged and leaves it false.
  SceneUiAssets(IFeatureConfigFetchService& featureConfigs, IAssetLoadingService& assets) {
    const auto fail = [](const std::string& error) { Console::LogError("The scene's UI assets failed: " + error); };
    featureConfigs.FetchCommonFeatureConfigValuesAsync(_lifetime.Guard([this, &assets, fail] {
      assets.LoadBundle(CoreBundle, _lifetime.Guard([this] { Loaded = true; }), fail);
    }),
                                                       fail);
  }

  static constexpr char CoreBundle[] = "coreuiassets";
  bool Loaded = false;

private:
  Lifetime _lifetime;
};

void InstallSceneBase(Container& container) {
  InstallFramework(container);
  container.Bind<AndroidNativeInterface>().As<INativeInterface>();
}

}  // namespace

void InstallTestGenericPopupScene(Scene& scene) {
  InstallSceneBase(scene.Services());
  // Eager, because the load starts in the constructor and must not wait for the first question
  // whether it is done.
  scene.Services().Bind<SceneUiAssets>().Eager();
}

bool SceneUiAssetsLoaded(Container& container) {
  return container.Get<SceneUiAssets>().Loaded;
}

void InstallTestLoginScene(Scene& scene) {
  Container& container = scene.Services();
  InstallSceneBase(container);
  container.Bind<UserModelMock>().As<IUserModel>();
  container.Bind<SceneUserService>().As<IUserService>();
}

}  // namespace vorlix
