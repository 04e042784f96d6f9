#include "dorrix/utils/UtilWeb.h"

#include "dorrix/json/JsonParser.h"
#include "platform/storage/Settings.h"

namespace vorlix::dorrix {

UtilWeb::UtilWeb(const Settings& settings, DorrixRequestRunner& runner)
    : _appSecret(settings.GetString("backend.adHoc.appSecret")), _runner(runner) {}

void UtilWeb::get(std::string endpoint, ResultCallback callback, bool isDebug) const {
  Send(std::move(endpoint), {.Method = "GET"}, std::move(callback), isDebug);
}

void UtilWeb::post(std::string endpoint, const JsonMap& data, ResultCallback callback, bool isDebug) const {
  Send(std::move(endpoint), {.Method = "POST", .Content = JsonParser::Serialize(data)}, std::move(callback), isDebug);
}

void UtilWeb::Send(std::string endpoint, DorrixRequest request, ResultCallback callback, bool isDebug) const {
  const DorrixClient client({.endPoint = std::move(endpoint), .appId = "appId", .appSecret = _appSecret},
                            {.Debug = isDebug});
  _runner.Run(client, std::move(request), _lifetime.Guard([callback = std::move(callback)](DorrixResponse response) {
    Call(callback, DorrixBaseResult{std::move(response)});
  }));
}

}  // namespace vorlix::dorrix
