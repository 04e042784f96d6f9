// A request's head as it comes: found by looking at each byte once, and read to the letter once it has ended.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/net/Http.h"

namespace vorlix {

/// Gathers a head from the bytes that come, however they are cut, and stops at its end. Each byte is looked at once,
/// so a head trickled a byte at a time costs what it costs sent at once.
class HeadScanner {
public:
  enum class Progress {
    /// More is to come.
    Partial,
    /// The empty line that ends it has come; what follows is not taken.
    Whole,
    /// It ran past its bytes, its end included, or past its header lines.
    TooLarge,
    TooManyLines,
  };

  HeadScanner(std::int64_t maxBytes, int maxLines) : _maxBytes(maxBytes), _maxLines(maxLines) {}

  /// Takes bytes up to the head's end, and gives how many it took; none once the head has ended or been refused.
  std::size_t Feed(std::string_view bytes);
  Progress Now() const { return _now; }
  /// The whole head, its empty last line included, once it has ended.
  std::string_view Head() const { return _head; }
  /// What it holds.
  std::int64_t Held() const { return static_cast<std::int64_t>(_head.capacity()); }
  /// Ready for the next request's head.
  void Clear();

private:
  std::int64_t _maxBytes;
  int _maxLines;
  std::string _head;
  std::size_t _lineStart = 0;
  int _lines = 0;
  Progress _now = Progress::Partial;
};

/// What a whole head asks for, or the status that refuses it.
struct ParsedHead {
  /// 0 for a head that may be answered.
  int Refusal = 0;
  std::string_view Reason;
  HttpRequest Request;
  std::uint64_t BodySize = 0;
};

/// Reads a head as the HTTP/1.1 message syntax has it, in time linear in its size. A field name that is not a token
/// (a space before its colon included), a line folded onto the one before, a bare CR or a NUL, a length that is not
/// digits, a `Content-Length` given more than once (even twice alike) and any `Transfer-Encoding` are refused with
/// 400, since a proxy that read them otherwise would take the rest of the body for another request; a body declared
/// longer than `maxBody` gets 413.
ParsedHead ParseRequestHead(std::string_view head, std::uint64_t maxBody);

}  // namespace vorlix
