// How requests are retried and logged.
#pragma once

#include <string>
#include <vector>

#include "platform/runtime/Time.h"

namespace vorlix::dorrix {

struct DorrixOptions {
  /// Logs each call and its answer, with tokens and credentials masked.
  bool Debug = false;
  /// What the log never shows, wherever it stands, such as the id of the device, which signs its guest in.
  std::vector<std::string> MaskedValues;
  /// Only carried: a request waits as long as the HTTP client does.
  std::chrono::milliseconds Timeout = 5000ms;
  int MaxRetries = 3;
  Seconds RetryInterval = 0.5s;
  /// No answer at all (status 0) is not among them: the bad-network handling deals with that.
  std::vector<int> RetryableHttpCodes{408, 429, 500, 502, 503, 504, 509, 598, 599};
};

}  // namespace vorlix::dorrix
