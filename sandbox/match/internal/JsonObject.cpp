/*
 * Appends numbers and escaped strings to the text that a JsonObject builds up.
 */
#include "sandbox/match/internal/JsonObject.h"

#include <fmt/format.h>

namespace vorlix::sandbox::match {

void JsonObject::WriteInteger(std::string& text, std::int64_t number) {
  text += fmt::format_int(number).c_str();
}

void JsonObject::WriteReal(std::string& text, double number) {
  text += fmt::to_string(number);
}

void JsonObject::WriteString(std::string& text, std::string_view string) {
  text += '"';
  const char* plain = string.data();
  for (const char& byte : string) {
    // The unsigned cast lets the bytes of multibyte UTF-8 pass, which a signed char would rank
    // below the space.
    if (byte != '"' && byte != '\\' && static_cast<unsigned char>(byte) >= ' ') continue;
    // Copies the run of plain bytes before this one in one go, and starts the next run behind it.
    text.append(std::exchange(plain, &byte + 1), &byte);
    text += byte < ' ' ? fmt::format("\\u{:04x}", static_cast<int>(byte)) : std::string{'\\', byte};
  }
  text.append(plain, string.data() + string.size()).append("\"");
}

}  // namespace vorlix::sandbox::match
