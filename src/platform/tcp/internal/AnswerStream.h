// An answer on its way to its reader, handed to the connection a part at a time as the reader takes it.
#pragma once

#include <QIODevice>
#include <memory>
#include <string>

#include "platform/net/Http.h"

namespace vorlix {

/// Writes an answer's head and body into its connection's write buffer no further than a window ahead of its reader,
/// so that a large body is never copied whole for one reader, and a body that many answers share stays one copy.
class AnswerStream {
public:
  explicit AnswerStream(HttpResponse response);

  /// Tops the connection's unsent bytes up to `window`; true once all of the answer has been handed to it.
  bool Pump(QIODevice& connection, std::int64_t window);
  /// The bytes that it holds for this reader alone; a shared body is held once, by the server that shares it.
  std::int64_t Held() const;

private:
  std::string_view Body() const { return _shared ? std::string_view(*_shared) : std::string_view(_body); }

  std::string _head;
  std::string _body;
  std::shared_ptr<const std::string> _shared;
  /// Of the head and body together.
  std::size_t _written = 0;
};

}  // namespace vorlix
