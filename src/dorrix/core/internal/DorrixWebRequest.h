// The send loop of one request: a first attempt and its retries, each with a fresh date and signature.
#pragma once

#include "dorrix/core/DorrixRequestRunner.h"
#include "platform/net/Http.h"
#include "platform/runtime/Clock.h"

namespace vorlix::dorrix {

class DorrixWebRequest {
public:
  DorrixWebRequest(const DorrixClient& client, const DorrixRequest& request, IHttpClient& http, IClock& clock,
                   IRandom& random);

  Routine SendWebRequest();
  DorrixResponse TakeResponse() { return std::move(_response); }

private:
  Routine Attempt(std::string secret);
  HttpRequest SignedRequest(std::string_view secret) const;
  bool IsRetryable() const;

  /// Retry 0 is the first attempt.
  void LogCall(int retry);
  void LogResponse() const;

  const DorrixClient& _client;
  const DorrixRequest& _request;
  IHttpClient& _http;
  IClock& _clock;
  IRandom& _random;
  const std::string _address;

  DorrixResponse _response;
  /// Pairs an attempt's two lines in the log.
  std::string _attemptId;
  /// Of all attempts so far, without the waits between them.
  Seconds _elapsed{};
};

}  // namespace vorlix::dorrix
