#include "ostrel/backend/BackendInstaller.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "dorrix/core/ServiceClient.h"
#include "ostrel/backend/DORRIXTools.h"
#include "ostrel/backend/DorrixUserData.h"
#include "ostrel/backend/DorrixUtil.h"
#include "platform/net/Http.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/runtime/Random.h"
#include "platform/storage/Settings.h"

namespace vorlix {
namespace {

std::vector<int> ReadCodes(const Settings& settings, const std::string& key, std::vector<int> fallback) {
  const Json* const codes = settings.Find(key);
  if (!codes) return fallback;
  if (!codes->is_array() || !std::all_of(codes->begin(), codes->end(), std::mem_fn(&Json::is_number_integer))) {
    throw UsageError(fmt::format("The setting {} must be a list of whole numbers", key));
  }
  return codes->get<std::vector<int>>();
}

dorrix::DorrixOptions ReadOptions(const Settings& settings, const std::string& block,
                                  const dorrix::DorrixOptions& base) {
  return {.Debug = settings.GetBool(block + ".debug", base.Debug),
          .Timeout = 1ms * settings.GetInt(block + ".timeOutMs", static_cast<int>(base.Timeout.count())),
          .MaxRetries = settings.GetInt(block + ".maxRetries", base.MaxRetries),
          .RetryInterval = 1s * settings.GetNumber(block + ".retryIntervalSeconds", base.RetryInterval.count()),
          .RetryableHttpCodes = ReadCodes(settings, block + ".retryableHttpCodes", base.RetryableHttpCodes)};
}

Enviroment Select(const Settings& settings, Enviroment fallback) {
  const std::string name = settings.GetString("backend.environment", std::string(NameOf(fallback)));
  if (const auto selected = EnumNamed<Enviroment>(name)) return *selected;
  throw UsageError(
      fmt::format("The setting backend.environment must be one of {}", fmt::join(NamesOf(fallback), ", ")));
}

}  // namespace

SerializedEnvironment SerializedEnvironment::Read(const Settings& settings, Enviroment selected) {
  const std::string block =
      "backend." + text::ToLower(NameOf(selected == Enviroment::Auto ? Enviroment::Production : selected));
  return {.Environment = dorrix::DorrixEnvironment().With(settings, "backend").With(settings, block),
          .Options = ReadOptions(settings, block, ReadOptions(settings, "backend", {}))};
}

void BackendInstaller::InstallBindings(Container& container) const {
  const Settings& settings = container.Get<Settings>();
  const auto block = SerializedEnvironment::Read(settings, Select(settings, SelectedEnviroment));
  container.BindValue(block.Environment);
  container.BindFactory<dorrix::DorrixOptions>([options = block.Options](Container& scope) {
    auto bound = std::make_shared<dorrix::DorrixOptions>(options);
    // The device's id signs its guest in, and before a login it is also the player's id for consents.
    if (CallJava* const java = scope.TryGet<CallJava>()) bound->MaskedValues.push_back(DorrixUtil(*java).GetDeviceId());
    return bound;
  });
  container.Bind<dorrix::DorrixRequestRunner>();
  container.Bind<dorrix::DorrixContext>();
  container.Bind<DORRIXTools>();
  container.Bind<DorrixUtil>();
  container.Bind<DorrixUserData>();
}

}  // namespace vorlix
