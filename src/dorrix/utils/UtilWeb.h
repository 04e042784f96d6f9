// Ad-hoc requests to a raw address, signed as the app "appId" with the setting "backend.adHoc.appSecret".
#pragma once

#include "dorrix/core/DorrixRequestRunner.h"

namespace vorlix::dorrix {

/// No callback comes after it has gone.
class UtilWeb {
public:
  using ResultCallback = Callback<const DorrixBaseResult&>;

  UtilWeb(const Settings& settings, DorrixRequestRunner& runner);

  void get(std::string endpoint, ResultCallback callback, bool isDebug = false) const;
  void post(std::string endpoint, const JsonMap& data, ResultCallback callback, bool isDebug = false) const;

private:
  void Send(std::string endpoint, DorrixRequest request, ResultCallback callback, bool isDebug) const;

  std::string _appSecret;
  DorrixRequestRunner& _runner;
  Lifetime _lifetime;
};

}  // namespace vorlix::dorrix
