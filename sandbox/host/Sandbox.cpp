#include "sandbox/host/Sandbox.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "platform/crypto/Crypto.h"

namespace vorlix::sandbox {
namespace {

constexpr std::string_view AssetsPath = "/assets";
constexpr std::array SecretNames{"appSecret", "userSecret", "masterSecret", "serverKey"};
/// The platform store's pair: its private half signs the billing kit's receipts, and the public half checks them.
constexpr std::array StoreKeyNames{"storeSigningKey", "storePublicKey"};
/// Signs the match sessions. Clients never see it, so that none can make a session for another player.
constexpr const char* TokenSecretName = "matchTokenSecret";

std::string NewSecret() {
  return crypto::ToHex(crypto::RandomBytes(16));
}

/// Made at the first start and kept, so that a settings file that was handed out stays good. A folder of an older
/// sandbox gains the store's pair and the token secret.
Settings LoadSecrets(const std::filesystem::path& file) {
  if (!std::filesystem::exists(file)) {
    Json fresh;
    for (const char* const name : SecretNames) fresh[name] = NewSecret();
    files::Write(file, fresh.dump(2), files::Access::OwnerOnly);
  }
  Settings secrets = Settings::Load(file);
  const bool lacksPair =
      std::ranges::any_of(StoreKeyNames, [&](const char* name) { return secrets.GetString(name).empty(); });
  const bool lacksTokenSecret = secrets.GetString(TokenSecretName).empty();
  if (lacksPair || lacksTokenSecret) {
    Json kept = Json::parse(files::Read(file).value_or("{}"));
    if (lacksPair) {
      const crypto::RsaKeyPair pair = crypto::MakeRsaKeyPair();
      kept[StoreKeyNames[0]] = pair.PrivateKey;
      kept[StoreKeyNames[1]] = pair.PublicKey;
    }
    if (lacksTokenSecret) kept[TokenSecretName] = NewSecret();
    files::Write(file, kept.dump(2), files::Access::OwnerOnly);
    secrets = Settings::Load(file);
  }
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
          .MasterSecret = secrets.GetString("masterSecret"),
          .StorePublicKey = secrets.GetString("storePublicKey")};
}

MatchSettings MatchSettingsOf(const SandboxOptions& options, const Settings& secrets) {
  // The token secret is kept, so that sessions outlive a restart.
  MatchSettings settings{.ServerKey = secrets.GetString("serverKey"),
                         .TokenSecret = secrets.GetString(TokenSecretName),
                         .Seed = options.Seed,
                         .Debug = options.TestersPrivileges,
                         .Pauses = options.Fast ? Pace::Fast() : Pace()};
  Pace& pauses = settings.Pauses;
  for (const auto& [key, time] : {std::pair{"match.seatHold", &settings.SeatHold},
                                  {"match.sitOutLimit", &settings.SitOutLimit},
                                  {"match.pauses.botMove", &pauses.BotMove},
                                  {"match.pauses.newCards", &pauses.NewCards},
                                  {"match.pauses.handEnd", &pauses.HandEnd},
                                  {"match.pauses.potPayout", &pauses.PotPayout},
                                  {"match.pauses.waitingRoom", &pauses.WaitingRoom}}) {
    *time = Seconds(options.Tuning.GetNumber(key, time->count()));
  }
  BotTableLimits& tables = settings.BotTables;
  tables.Budget = static_cast<int>(options.Tuning.GetNumber("match.botTables.budget", tables.Budget));
  tables.Machines = static_cast<int>(options.Tuning.GetNumber("match.botTables.machines", tables.Machines));
  return settings;
}

}  // namespace

Sandbox::Sandbox(const SandboxOptions& options, FrameLoop& loop)
    : _options(options),
      _secrets(LoadSecrets(options.DataFolder / "secrets.json")),
      _backend({.StoreFile = options.DataFolder / "backend.sqlite",
                .SeedFolder = options.SeedFolder,
                .AssetsAddress = fmt::format("http://{}{}", Authority(), AssetsPath),
                .Keys = KeysOf(_secrets),
                .TestersPrivileges = options.TestersPrivileges,
                .Seed = options.Seed},
               loop.Clock()),
      _matches(MatchSettingsOf(options, _secrets), loop, _backend.Accounts()),
      _assets(options.DeliveryFolder) {}

HttpResponse Sandbox::Handle(const HttpRequest& request) {
  const std::string_view path = UrlParts::Of(request.Url).Path;
  if (request.Method == "GET" && path.starts_with(AssetsPath)) {
    return _assets.Serve(path.substr(AssetsPath.size()));
  }
  return MatchServer::Serves(request) ? _matches.Handle(request) : _backend.Handle(request);
}

std::optional<HttpResponse> Sandbox::RefuseSocket(const HttpRequest& request) {
  return _matches.RefuseSocket(request);
}

void Sandbox::AcceptSocket(const HttpRequest& request, std::unique_ptr<IWebSocket> socket) {
  _matches.AcceptSocket(request, std::move(socket));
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
  Json backend{{"endPoint", fmt::format("http://{}/", Authority())},
               {"stage", keys.Stage},
               {"appId", keys.AppId},
               {"appSecret", keys.AppSecret},
               {"userSecret", keys.UserSecret}};
  // The master secret acts on every player, so only testers are handed it, and only their sandbox hears it.
  if (_options.TestersPrivileges) backend["masterSecret"] = keys.MasterSecret;
  const Json matchServer{
      {"scheme", "http"}, {"host", Host}, {"port", _options.Port}, {"serverKey", _secrets.GetString("serverKey")}};
  // The local billing kit plays the platform's store, whose signing service the sandbox stands in for.
  const Json billing{{"signingKey", _secrets.GetString("storeSigningKey")}};
  // A sandbox is a tester's machine, so the debug panel is on.
  return {
      {"backend", backend}, {"matchServer", matchServer}, {"billing", billing}, {"debugPanel", {{"isEnabled", true}}}};
}

}  // namespace vorlix::sandbox
