/*
 * Turns an operation's row and its arguments into a request, and judges the answer. Send fills the
 * path, checks the required query keys and passes the request to the runner; a missing value is
 * logged, and then nothing is sent and the handler is not called. ReadModel works on the answer:
 * it runs the given reader only for one of the row's success codes, and marks a body that does not
 * fit as unreadable.
 */
#include "dorrix/core/ServiceApi.h"

#include <fmt/format.h>

#include "dorrix/core/SecurityUtil.h"
#include "platform/runtime/Console.h"

namespace vorlix::dorrix {
namespace {

void LogFailure(const OperationRow& row, std::string_view reason) {
  Console::LogError(fmt::format("{} response failed: {}", row.Name, reason));
}

/// Nothing when a placeholder has no value. An empty value leaves an empty segment.
std::optional<std::string> FillPath(const OperationRow& row, const JsonValue& values, PathEscaping escaping) {
  // These characters may stand unescaped in a path segment. The path is signed in its escaped
  // form, so this choice also changes the signature.
  const std::string_view kept = escaping == PathEscaping::Segment ? "!$&'()*+,;=:@" : "";
  std::string path;
  std::string_view rest = row.PathTemplate;
  for (std::size_t open; (open = rest.find('{')) != std::string_view::npos;) {
    const std::size_t close = rest.find('}');
    const std::string_view name = rest.substr(open + 1, close - open - 1);
    // Null stops the request, whereas an empty text passes.
    if (values[name].IsNull()) {
      LogFailure(row, fmt::format("{} request path param is required", name));
      return std::nullopt;
    }
    path.append(rest.substr(0, open)).append(text::PercentEncode(values[name].ToString(), kept));
    // The search goes on behind the placeholder, so a brace inside a filled-in value is not taken
    // for another one. /a/{id}/b with the id "x y" gives /a/x%20y/b.
    rest.remove_prefix(close + 1);
  }
  return path.append(rest);
}

bool HasRequiredKeys(const OperationRow& row, const QueryParams& query) {
  for (const std::string_view key : row.RequiredKeys) {
    // An empty key is an unused place in the row. Presence is what counts, not the value.
    if (key.empty() || query.contains(key)) continue;
    LogFailure(row, fmt::format("{} request querystring param is required", key));
    return false;
  }
  return true;
}

std::string QueryText(const QueryParams& query) {
  std::string joined;
  for (const auto& [key, value] : query) {
    // The first pair gets the question mark and later ones an ampersand, as in ?a=1&b=2; an empty
    // query adds nothing to the path.
    joined += fmt::format("{}{}={}", joined.empty() ? '?' : '&', text::PercentEncode(key), text::PercentEncode(value));
  }
  return joined;
}

}  // namespace

ServiceApi::ServiceApi(const ServiceTraits& traits, DorrixClient client, DorrixRequestRunner& runner)
    : _escaping(traits.Escaping), _client(std::move(client)), _runner(runner) {}

void ServiceApi::Send(const OperationRow& row, SigningMode mode, Arguments arguments, const QueryParams& query,
                      Callback<DorrixResponse> handler) const {
  const auto path = FillPath(row, arguments.Path, _escaping);
  if (!path || !HasRequiredKeys(row, query)) return;
  _runner.Run(_client,
              {.Method = std::string(row.Method),
               .Url = *path + QueryText(query),
               .Content = std::move(arguments.Body),
               .SessionToken = std::move(arguments.SessionToken),
               .Mode = mode},
              _lifetime.Guard(std::move(handler)));
}

void ServiceApi::ReadModel(const OperationRow& row, DorrixBaseResult& result, const Action& read) {
  const auto& [status, body] = result.Response;
  // The unused places of a row's codes hold 0, which is also the status of no answer.
  if (status == 0 || std::ranges::count(row.SuccessCodes, status) == 0) {
    // A refused request's body may hold tokens too, so it is masked before it is logged.
    return LogFailure(row, fmt::format("({})  {}", status, SecurityUtil::MaskSecrets(body)));
  }
  try {
    // The caller's reader knows the model's type, which lets this method serve operations with
    // different answers.
    read();
  } catch (const JsonMappingError& error) {
    // The status alone still looks like a success, so this flag is what tells the caller that
    // there is no model.
    result.IsUnreadable = true;
    LogFailure(row, fmt::format("({})  the answer cannot be read. {}", result.ResponseStatusCode(), error.what()));
  }
}

}  // namespace vorlix::dorrix
