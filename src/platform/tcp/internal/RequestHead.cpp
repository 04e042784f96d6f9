/*
 * Gathers a request's head from bytes that arrive in pieces, and parses a head into its method,
 * target, fields and body size. HeadScanner only looks for line ends and the blank line, and stops
 * at its byte or line limit. ParseRequestHead judges the content, and returns at the first broken
 * rule with a status and a reason. It keeps no state between calls, while the scanner must be
 * cleared before it can take another head.
 */
#include "platform/tcp/internal/RequestHead.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstring>

#include "platform/runtime/Text.h"

namespace vorlix {
namespace {

/// The characters of a token: a method or a field name.
constexpr std::array<bool, 256> TokenCharacters = [] {
  std::array<bool, 256> table{};
  for (int c = '0'; c <= '9'; ++c) table[static_cast<std::size_t>(c)] = true;
  // Each capital stands 32 below its small letter in ASCII.
  for (int c = 'a'; c <= 'z'; ++c) table[static_cast<std::size_t>(c)] = table[static_cast<std::size_t>(c - 32)] = true;
  for (const char c : std::string_view("!#$%&'*+-.^_`|~")) table[static_cast<unsigned char>(c)] = true;
  return table;
}();

// The cast keeps a byte above 127 from becoming a negative index where char is signed.
bool IsToken(std::string_view text) {
  return !text.empty() &&
         std::ranges::all_of(text, [](char c) { return TokenCharacters[static_cast<unsigned char>(c)]; });
}

/// Spaces and tabs around a field's value are not part of it.
std::string_view TrimBlanks(std::string_view text) {
  const std::size_t first = text.find_first_not_of(" \t");
  // Without this, a blank value would make substr throw, as its start would be npos.
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

ParsedHead Refused(int status, std::string_view reason) {
  return {.Refusal = status, .Reason = reason};
}

}  // namespace

// Returns how many bytes it took, and leaves those after the blank line to the caller: of "GET /
// HTTP/1.1\r\n\r\nabc" it takes 18 and leaves "abc". Once the state is no longer Partial, it takes
// nothing.
std::size_t HeadScanner::Feed(std::string_view bytes) {
  std::size_t taken = 0;
  while (_now == Progress::Partial && taken < bytes.size()) {
    const std::string_view rest = bytes.substr(taken);
    const void* const found = std::memchr(rest.data(), '\n', rest.size());
    const std::size_t piece =
        found ? static_cast<std::size_t>(static_cast<const char*>(found) - rest.data()) + 1 : rest.size();
    // The head never grows past the limit, so the subtraction cannot wrap. A piece that fills the
    // room exactly still fits.
    const std::size_t room = static_cast<std::size_t>(std::max<std::int64_t>(_maxBytes, 0)) - _head.size();
    if (piece > room) {
      _head.append(rest.substr(0, room));
      taken += room;
      _now = Progress::TooLarge;
      break;
    }
    _head.append(rest.substr(0, piece));
    taken += piece;
    // The unfinished line stays in `_head` and `_lineStart` does not move, so a CR and its LF may
    // come in separate calls.
    if (!found) break;
    const std::size_t length = _head.size() - _lineStart;
    const bool empty = length == 1 || (length == 2 && _head[_lineStart] == '\r');
    _lineStart = _head.size();
    // The first line is the request's own; an empty one ends the head, even as the first.
    if (empty) {
      _now = Progress::Whole;
    } else if (_lines++ > _maxLines) {
      // With a limit of 2, the request line and two fields pass at counts 0, 1 and 2; a third
      // field meets count 3 and stops the scan.
      _now = Progress::TooManyLines;
    }
  }
  return taken;
}

void HeadScanner::Clear() {
  _head.clear();
  _head.shrink_to_fit();
  _lineStart = 0;
  _lines = 0;
  _now = Progress::Partial;
}

ParsedHead ParseRequestHead(std::string_view head, std::uint64_t maxBody) {
  ParsedHead parsed;
  bool first = true;
  bool lengthSeen = false;
  std::size_t at = 0;
  while (at < head.size()) {
    const std::size_t end = head.find('\n', at);
    if (end == std::string_view::npos) return Refused(400, "The request's head does not end its lines");
    std::string_view line = head.substr(at, end - at);
    at = end + 1;
    // A line may end in CRLF or in LF alone; only one CR is dropped, so a second one is refused
    // below.
    if (line.ends_with('\r')) line.remove_suffix(1);
    if (line.find('\r') != std::string_view::npos || line.find('\0') != std::string_view::npos) {
      return Refused(400, "The request's head holds a bare CR or a NUL");
    }
    if (line.empty()) break;

    if (std::exchange(first, false)) {
      const std::size_t space = line.find(' ');
      const std::size_t second = space == std::string_view::npos ? space : line.find(' ', space + 1);
      // Exactly two spaces are allowed: "GET /a HTTP/1.1" splits into "GET", "/a" and "HTTP/1.1".
      if (second == std::string_view::npos || line.find(' ', second + 1) != std::string_view::npos) {
        return Refused(400, "The request line is malformed");
      }
      const std::string_view method = line.substr(0, space);
      const std::string_view target = line.substr(space + 1, second - space - 1);
      if (!IsToken(method) || !target.starts_with('/') || !line.substr(second + 1).starts_with("HTTP/1.")) {
        return Refused(400, "The request line is malformed");
      }
      parsed.Request.Method = method;
      parsed.Request.Url = target;
      continue;
    }
    const std::size_t colon = line.find(':');
    // A space before the colon, or one that folds this line onto the last, leaves no token before it.
    if (colon == std::string_view::npos || !IsToken(line.substr(0, colon))) {
      return Refused(400, "A header's name is malformed");
    }
    const std::string_view name = line.substr(0, colon);
    const std::string_view value = TrimBlanks(line.substr(colon + 1));
    if (text::EqualsIgnoringCase(name, "Content-Length")) {
      // Even a repeat of the same value is refused, so there is never a choice between two
      // lengths.
      if (std::exchange(lengthSeen, true)) return Refused(400, "The request declares its length more than once");
      // from_chars would stop at the first character that is not a digit and read "12x" as 12.
      if (value.empty() || !std::ranges::all_of(value, [](char c) { return c >= '0' && c <= '9'; })) {
        return Refused(400, "The request's length is malformed");
      }
      const auto [stop, error] = std::from_chars(value.data(), value.data() + value.size(), parsed.BodySize);
      // After the check for digits, the only error left is a number too big for the type, so it
      // counts as too large.
      if (error != std::errc{} || parsed.BodySize > maxBody) return Refused(413, "The request is too large");
    } else if (text::EqualsIgnoringCase(name, "Transfer-Encoding")) {
      // Any transfer coding is refused, chunked included, which leaves Content-Length as the only
      // source of the body's size.
      return Refused(400, "The request's body has no declared length");
    }
    parsed.Request.Headers.emplace_back(name, value);
  }
  // Reached when the head is empty or opens with a blank line.
  if (first) return Refused(400, "The request line is malformed");
  return parsed;
}

}  // namespace vorlix
