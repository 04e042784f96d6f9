/*
 * Writes a tree as text in two forms: Serialize gives compact JSON in plain ASCII, FormatJson an
 * indented layout for display. Both walk the tree recursively, append to one shared string and
 * leave the commas to WriteEach. They differ in their leaves: WriteValue quotes and escapes
 * strings, while FormatValue puts in the bare ToString form.
 */
#include <fmt/format.h>

#include <cmath>

#include "dorrix/json/JsonParser.h"
#include "dorrix/json/internal/Unicode.h"

namespace vorlix::dorrix {
namespace {

void WriteUnicodeEscape(char32_t codePoint, std::string& json) {
  if (codePoint < unicode::FirstPaired) {
    json += fmt::format("\\u{:04x}", static_cast<unsigned>(codePoint));
    return;
  }
  WriteUnicodeEscape(unicode::FirstHighSurrogate | (codePoint - unicode::FirstPaired) >> 10, json);
  WriteUnicodeEscape(unicode::FirstLowSurrogate | (codePoint & 0x3FF), json);
}

void WriteCharacter(char32_t codePoint, std::string& json) {
  switch (codePoint) {
    case '"': json += "\\\""; break;
    case '\\': json += "\\\\"; break;
    case '\b': json += "\\b"; break;
    case '\f': json += "\\f"; break;
    case '\n': json += "\\n"; break;
    case '\r': json += "\\r"; break;
    case '\t': json += "\\t"; break;
    default:
      if (codePoint < ' ' || codePoint > '~') return WriteUnicodeEscape(codePoint, json);
      json += static_cast<char>(codePoint);
  }
}

void WriteString(std::string_view text, std::string& json) {
  json += '"';
  while (!text.empty()) WriteCharacter(unicode::Take(text), json);
  json += '"';
}

/// The shortest digits that read back as the same double, with an exponent only for the very large and very small.
std::string FormatDouble(double number) {
  if (std::isnan(number)) return "NaN";
  if (std::isinf(number)) return number < 0 ? "-Infinity" : "Infinity";
  // Negative zero also compares equal to 0 and so loses its sign.
  if (number == 0) return "0";

  const double size = std::abs(number);
  // 0.0001 stays plain, while 0.00001 becomes "1E-05" and 1e15 becomes "1E+15". These limits also
  // keep the fixed form short enough for the buffer below; a wider range needs a larger one.
  const bool isPlain = size >= 1e-4 && size < 1e15;
  char digits[32];
  const auto format = isPlain ? std::chars_format::fixed : std::chars_format::scientific;
  return text::ToUpper({digits, std::to_chars(digits, std::end(digits), number, format).ptr});
}

/// Writes each item after `lead`, with commas between them.
template <class Items, class WriteItem>
void WriteEach(const Items& items, std::string_view lead, std::string& out, WriteItem write) {
  std::string_view separator;
  for (const auto& item : items) {
    // The exchange yields an empty separator for the first item and a comma from then on, so an
    // empty list gets none.
    out.append(std::exchange(separator, ",")).append(lead);
    write(item);
  }
}

void WriteValue(const JsonValue& value, std::string& json) {
  if (value.IsNull()) {
    json += "null";
  } else if (const auto* flag = value.As<bool>()) {
    json += *flag ? "true" : "false";
  } else if (const auto* integer = value.As<std::int64_t>()) {
    json += std::to_string(*integer);
  } else if (const auto* number = value.As<double>()) {
    json += FormatDouble(*number);
  } else if (const auto* list = value.As<JsonList>()) {
    json += '[';
    WriteEach(*list, "", json, [&](const JsonValue& item) { WriteValue(item, json); });
    json += ']';
  } else if (const auto* object = value.As<JsonMap>()) {
    json += '{';
    WriteEach(*object, "", json, [&](const JsonMap::Entry& member) {
      WriteString(member.first, json);
      json += ':';
      WriteValue(member.second, json);
    });
    json += '}';
  } else {
    // Strings and decimals remain here, so a Decimal of 1500 is written as "1500", with quotes.
    WriteString(value.ToString(), json);
  }
}

std::string NewLine(std::size_t indent) {
  return '\n' + std::string(indent, ' ');
}

// The indent is that of the line on which the value starts. Members of an object go 4 deeper and
// items of a list 2, and the closing bracket returns to the indent itself.
void FormatValue(const JsonValue& value, std::size_t indent, std::string& text) {
  if (const auto* object = value.As<JsonMap>()) {
    text += '{';
    WriteEach(*object, NewLine(indent + 4), text, [&](const JsonMap::Entry& member) {
      text += fmt::format("\"{}\": ", member.first);
      FormatValue(member.second, indent + 4, text);
    });
    text += NewLine(indent) + '}';
  } else if (const auto* list = value.As<JsonList>()) {
    text += '[';
    WriteEach(*list, NewLine(indent + 2), text, [&](const JsonValue& item) { FormatValue(item, indent + 2, text); });
    text += NewLine(indent) + ']';
  } else {
    text += value.ToString();
  }
}

}  // namespace

std::string JsonParser::Serialize(const JsonValue& value) {
  std::string json;
  WriteValue(value, json);
  return json;
}

std::string JsonFormatter::FormatJson(const JsonMap& jsonData) {
  std::string text;
  // The map is copied into a temporary JsonValue for this call.
  FormatValue(jsonData, 0, text);
  return text + '\n';
}

}  // namespace vorlix::dorrix
