/*
 * Formats an answer's head up front, then feeds head and body to the connection as one run of
 * bytes; `_written` keeps the place between calls to Pump.
 */
#include "platform/tcp/internal/AnswerStream.h"

#include <fmt/format.h>

namespace vorlix {

AnswerStream::AnswerStream(HttpResponse response)
    : _body(std::move(response.Body)), _shared(std::move(response.SharedBody)) {
  _head = fmt::format("HTTP/1.1 {} {}\r\nContent-Length: {}\r\n", response.Status,
                      response.Succeeded() ? "OK" : "Error", Body().size());
  for (const auto& [name, value] : response.Headers) _head += fmt::format("{}: {}\r\n", name, value);
  _head += "\r\n";
}

bool AnswerStream::Pump(QIODevice& connection, std::int64_t window) {
  const std::string_view body = Body();
  const std::size_t total = _head.size() + body.size();
  while (_written < total) {
    const std::int64_t room = window - connection.bytesToWrite();
    // The window is full: a later call must go on from `_written`.
    if (room <= 0) return false;
    // With a head of 40 bytes and 45 written, the next part starts at byte 5 of the body.
    const bool inHead = _written < _head.size();
    const std::string_view part =
        inHead ? std::string_view(_head).substr(_written) : body.substr(_written - _head.size());
    const qint64 size = std::min<qint64>(std::ssize(part), std::max<std::int64_t>(room, 1));
    const qint64 written = connection.write(part.data(), size);
    if (written <= 0) return false;
    _written += static_cast<std::size_t>(written);
  }
  return true;
}

// Capacity rather than size, as that is the memory taken; it does not shrink while the answer is
// sent.
std::int64_t AnswerStream::Held() const {
  return static_cast<std::int64_t>(_head.capacity() + _body.capacity());
}

}  // namespace vorlix
