#include "dorrix/core/internal/DorrixWebRequest.h"

#include <fmt/chrono.h>

#include "dorrix/core/SecurityUtil.h"
#include "platform/runtime/Console.h"
#include "platform/runtime/Random.h"

namespace vorlix::dorrix {
namespace {

/// The backend wants the device's own time, as in "31/12/2019-23.59.59".
std::string SigningDate(LocalTime now) {
  const std::time_t wallClock = std::chrono::floor<std::chrono::seconds>(now).time_since_epoch().count();
  return fmt::format("{:%d/%m/%Y-%H.%M.%S}", fmt::gmtime(wallClock));
}

std::string BodyForLog(std::string_view body, const DorrixOptions& options) {
  return body.empty() ? "" : ' ' + SecurityUtil::MaskValues(SecurityUtil::MaskSecrets(body), options.MaskedValues);
}

std::string AddressForLog(std::string_view address, const DorrixOptions& options) {
  return SecurityUtil::MaskValues(SecurityUtil::MaskDeviceIds(address), options.MaskedValues);
}

}  // namespace

DorrixWebRequest::DorrixWebRequest(const DorrixClient& client, const DorrixRequest& request, IHttpClient& http,
                                   IClock& clock, IRandom& random)
    : _client(client),
      _request(request),
      _http(http),
      _clock(clock),
      _random(random),
      _address(client.EndPoint() + client.Stage() + request.Url) {}

Routine DorrixWebRequest::SendWebRequest() {
  LogCall(0);
  const std::string& secret = _client.Secret(_request.Mode);
  if (secret.empty()) throw NotSupportedError("Unable to perform request, no secret provided!");

  co_await Attempt(secret);
  for (int retry = 1; retry <= _client.Options().MaxRetries && IsRetryable(); ++retry) {
    co_await WaitForSeconds(_client.Options().RetryInterval);
    LogCall(retry);
    co_await Attempt(secret);
  }
}

Routine DorrixWebRequest::Attempt(std::string secret) {
  const Seconds start = _clock.RealTime();
  HttpCall call(_http, SignedRequest(secret));
  co_await call.Done();
  _elapsed += _clock.RealTime() - start;
  _response = {call.Response().Status, std::move(call.Response().Body)};
  LogResponse();
}

HttpRequest DorrixWebRequest::SignedRequest(std::string_view secret) const {
  const std::string date = SigningDate(_clock.LocalNow());
  const std::string contentType = _request.ContentType.empty() ? "application/json" : _request.ContentType;
  const std::string signature = SecurityUtil::Sign(secret, {.Method = _request.Method,
                                                            .Path = UrlParts::Of(_request.Url).Path,
                                                            .Date = date,
                                                            .Body = _request.Content,
                                                            .ContentType = contentType});
  const std::string authorization =
      SecurityUtil::BuildAuthHeader(_client.AppId(), _request.SessionToken, date, signature);
  return {.Method = _request.Method,
          .Url = _address,
          .Headers = {{"Content-Type", contentType}, {"Authorization", authorization}},
          .Body = _request.Content};
}

bool DorrixWebRequest::IsRetryable() const {
  return std::ranges::count(_client.Options().RetryableHttpCodes, _response.ResponseCode) > 0;
}

void DorrixWebRequest::LogCall(int retry) {
  if (!_client.Options().Debug) return;
  _attemptId = _random.Uuid();
  const std::string address = AddressForLog(_address, _client.Options());
  const std::string rest = retry == 0 ? fmt::format(" - {}{}", address, BodyForLog(_request.Content, _client.Options()))
                                      : fmt::format("[Retry {}] - {}", retry, address);
  Console::Log(fmt::format("[{}][Api Call][{}]{}", _attemptId, _request.Method, rest));
}

void DorrixWebRequest::LogResponse() const {
  if (!_client.Options().Debug) return;
  Console::Log(fmt::format("[{}][Api Response][{}][{}] - {} - {}{}", _attemptId,
                           std::chrono::round<std::chrono::milliseconds>(_elapsed).count(), _request.Method,
                           AddressForLog(_address, _client.Options()), _response.ResponseCode,
                           BodyForLog(_response.Json, _client.Options())));
}

}  // namespace vorlix::dorrix
