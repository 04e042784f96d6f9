// HTTP requests and answers, and the client that carries them.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/runtime/Routine.h"

namespace vorlix {

using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

/// The header's value, whatever its letter case; empty when absent.
std::string_view FindHeader(const HttpHeaders& headers, std::string_view name);

struct HttpRequest {
  std::string Method = "GET";
  /// Already escaped: path and query are sent as they stand. A server sees only those two, as in "/users?id=1".
  /// A "file://" address reads that file.
  std::string Url;
  HttpHeaders Headers;
  std::string Body;
  /// A limit on the whole exchange; zero for none.
  Seconds Timeout{};
  /// The address of the machine that sent it, as a server sees it ("127.0.0.1"); a client leaves it empty. Each
  /// machine is held to its share of what a server holds for others.
  std::string Peer;
};

struct HttpResponse {
  /// 0 when no complete answer came.
  int Status = 0;
  std::string Body;
  HttpHeaders Headers;
  /// Says what went wrong, for every status but 2xx.
  std::string Error;
  /// A server's large bytes that many answers share, in place of `Body`: a host sends them as they stand, and a
  /// client never sees this, only `Body`.
  std::shared_ptr<const std::string> SharedBody;

  bool Succeeded() const { return Status >= 200 && Status < 300; }
};

struct HttpProgress {
  /// From 0 to 1; stays 0 while the size is unknown.
  float Fraction = 0;
  std::int64_t Bytes = 0;
};

class IHttpClient {
public:
  /// A server that stays silent for this long counts as no answer.
  static constexpr Seconds SilenceLimit = 75s;

  virtual ~IHttpClient() = default;

  /// Calls back once, in a later frame. Dropping the handle aborts the request, and nothing is called back.
  virtual Subscription Send(HttpRequest request, Callback<HttpResponse> done, Callback<HttpProgress> progress = {}) = 0;
};

/// One request in flight, for a routine to watch:
///
///   HttpCall call(_http, {.Url = url});
///   co_await call.Done();
class HttpCall {
public:
  HttpCall(IHttpClient& client, HttpRequest request);
  HttpCall(const HttpCall&) = delete;
  HttpCall& operator=(const HttpCall&) = delete;

  bool IsDone() const { return _done; }
  Wait Done() const;
  /// Ends the call at once, with no answer.
  void Abort();

  const HttpProgress& Progress() const { return _progress; }
  HttpResponse& Response() { return _response; }

private:
  bool _done = false;
  HttpProgress _progress;
  HttpResponse _response;
  Subscription _request;
};

/// An address in its pieces, none of them unescaped.
struct UrlParts {
  std::string_view Scheme;
  /// Host and port.
  std::string_view Authority;
  std::string_view Path;
  std::string_view Query;

  /// Also takes a bare "/path?query".
  static UrlParts Of(std::string_view url);
  /// The unescaped value of the first query parameter of that name.
  std::optional<std::string> Parameter(std::string_view name) const;
};

}  // namespace vorlix
