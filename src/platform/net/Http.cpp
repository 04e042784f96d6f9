/*
 * Looks up headers, takes addresses apart, and turns the callbacks of a request into state that a
 * routine can wait for.
 */
#include "platform/net/Http.h"

#include "platform/runtime/Text.h"

namespace vorlix {

std::string_view FindHeader(const HttpHeaders& headers, std::string_view name) {
  for (const auto& [key, value] : headers) {
    // The first match wins, and the view points into the caller's headers.
    if (text::EqualsIgnoringCase(key, name)) return value;
  }
  return {};
}

// Both callbacks hold this object's address, which is why a call cannot be copied.
HttpCall::HttpCall(IHttpClient& client, HttpRequest request) {
  const auto finish = [this](HttpResponse response) {
    _response = std::move(response);
    _done = true;
  };
  _request = client.Send(std::move(request), finish, [this](HttpProgress progress) { _progress = progress; });
}

Wait HttpCall::Done() const {
  return WaitUntil([this] { return _done; });
}

void HttpCall::Abort() {
  // A call that is already done keeps its answer; otherwise the status stays 0 and waiting
  // routines go on.
  if (std::exchange(_done, true)) return;
  _request.Cancel();
  _response.Error = "Request aborted";
}

UrlParts UrlParts::Of(std::string_view url) {
  UrlParts parts;
  if (const std::size_t mark = url.find('?'); mark != std::string_view::npos) {
    parts.Query = url.substr(mark + 1);
    url = url.substr(0, mark);
  }
  if (const std::size_t colon = url.find("://"); colon != std::string_view::npos && !url.starts_with('/')) {
    parts.Scheme = url.substr(0, colon);
    url.remove_prefix(colon + 3);
    // Without a slash the whole rest is the authority, and the path stays empty.
    parts.Authority = url.substr(0, url.find('/'));
    url.remove_prefix(parts.Authority.size());
  }
  parts.Path = url;
  return parts;
}

std::optional<std::string> UrlParts::Parameter(std::string_view name) const {
  // Split before decoding, so an escaped "%26" stays part of its value. A name without '=' counts
  // as present, with an empty value.
  for (const std::string& pair : text::Split(Query, '&')) {
    const std::size_t equals = pair.find('=');
    if (text::PercentDecode(pair.substr(0, equals)) != name) continue;
    return equals == std::string::npos ? "" : text::PercentDecode(pair.substr(equals + 1));
  }
  return std::nullopt;
}

}  // namespace vorlix
