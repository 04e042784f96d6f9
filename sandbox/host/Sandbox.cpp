#include "sandbox/host/Sandbox.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "platform/crypto/Crypto.h"
#include "sandbox/host/internal/AssetHost.h"

namespace vorlix::sandbox {
namespace {

constexpr std::string_view AssetsPath = "/assets";
constexpr std::array SecretNames{"appSecret", "userSecret", "masterSecret", "serverKey"};

/// Made at the first start and kept, so that a settings file that was handed out stays good.
Settings LoadSecrets(const std::filesystem::path& file) {
  if (!std::filesystem::exists(file)) {
    Json fresh;
    for (const char* const name : SecretNames) fresh[name] = crypto::ToHex(crypto::RandomBytes(16));
    files::Write(file, fresh.dump(2), files::Access::OwnerOnly);
  }
  Settings secrets = Settings::Load(file);
  for (const char* const name : SecretNames) {
    if (secrets.GetString(name).empty()) throw UsageError(fmt::format("{} lacks \"{}\"", file.string(), name));
  }
  return secrets;
}

BackendKeys KeysOf(const Settings& secrets) {
  return {.Stage = "sandbox",
          .AppId = "kst",
          .AppSecret = secrets.GetString("appSecret"),
          .UserSecret = secrets.GetString("userSecret"),
          .MasterSecret = secrets.GetString("masterSecret")};
}

}  // namespace

Sandbox::Sandbox(const SandboxOptions& options, FrameLoop& loop)
    : _options(options),
      _secrets(LoadSecrets(options.DataFolder / "secrets.json")),
      _backend({.StoreFile = options.DataFolder / "backend.sqlite",
                .SeedFolder = options.SeedFolder,
                .AssetsAddress = fmt::format("http://{}{}", Authority(), AssetsPath),
                .Keys = KeysOf(_secrets),
                .Seed = options.Seed},
               loop.Clock()) {}

HttpResponse Sandbox::Handle(const HttpRequest& request) {
  const std::string_view path = UrlParts::Of(request.Url).Path;
  if (request.Method == "GET" && path.starts_with(AssetsPath)) {
    return ServeAsset(_options.DeliveryFolder, path.substr(AssetsPath.size()));
  }
  return _backend.Handle(request);
}

std::string Sandbox::Authority() const {
  return fmt::format("{}:{}", Host, _options.Port);
}

Settings Sandbox::ClientSettings() const {
  return Settings(DescribeForClients());
}

std::filesystem::path Sandbox::WriteClientSettings() const {
  std::filesystem::path file = _options.DataFolder / "client-settings.json";
  files::Write(file, DescribeForClients().dump(2) + '\n', files::Access::OwnerOnly);
  return file;
}

Json Sandbox::DescribeForClients() const {
  const BackendKeys keys = KeysOf(_secrets);
  const Json backend{{"endPoint", fmt::format("http://{}/", Authority())},
                     {"stage", keys.Stage},
                     {"appId", keys.AppId},
                     {"appSecret", keys.AppSecret},
                     {"userSecret", keys.UserSecret},
                     {"masterSecret", keys.MasterSecret}};
  const Json matchServer{
      {"scheme", "http"}, {"host", Host}, {"port", _options.Port}, {"serverKey", _secrets.GetString("serverKey")}};
  return {{"backend", backend}, {"matchServer", matchServer}};
}

}  // namespace vorlix::sandbox
