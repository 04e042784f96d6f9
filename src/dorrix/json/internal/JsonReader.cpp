/*
 * Reads JSON text into a tree by recursive descent, and leniently: malformed parts become null,
 * zero or shortened text instead of an error. Reader keeps a single view of the unread text, and
 * its methods take what they use from the front of it. NextToken decides what comes next,
 * ReadValue picks the reader for it, and objects and lists call ReadValue again one level deeper.
 * StringParser shares only the escape handling.
 */
#include <cmath>
#include <unordered_map>

#include "dorrix/json/JsonParser.h"
#include "dorrix/json/internal/Unicode.h"

namespace vorlix::dorrix {
namespace {

enum class JsonToken {
  // Both the end of the text and a word that is no known literal.
  None,
  OpenObject,
  CloseObject,
  ArrayOpen,
  ArrayClose,
  Colon,
  Comma,
  StringType,
  NumericType,
  BooleanTrue,
  BooleanFalse,
  Null
};

constexpr bool IsWhitespace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

constexpr bool IsWordBreak(char c) {
  return IsWhitespace(c) || c == '{' || c == '}' || c == '[' || c == ']' || c == ',' || c == ':' || c == '"';
}

/// Removes the four hexadecimal digits of a "\u" escape; nothing when they are not that.
std::optional<char32_t> TakeUnit(std::string_view& rest) {
  const std::string_view digits = rest.substr(0, 4);
  std::uint16_t unit = 0;
  // Counting the digits read catches a short text as well as a wrong character: "12G4" stops after
  // two, and the text stays untouched.
  if (std::from_chars(digits.data(), digits.data() + digits.size(), unit, 16).ptr - digits.data() != 4) return {};
  rest.remove_prefix(4);
  return unit;
}

void TakeUnicodeEscape(std::string_view& rest, std::string& text) {
  // An escape cut off by the end of the text drops what is left, so the string being read ends
  // here too.
  if (rest.size() < 4) {
    rest = {};
    return;
  }
  // Wrong digits stay in the text: the escape becomes the replacement character and they follow as
  // ordinary characters.
  char32_t codePoint = TakeUnit(rest).value_or(unicode::Replacement);
  if (unicode::IsHighSurrogate(codePoint) && rest.starts_with("\\u")) {
    std::string_view afterPair = rest.substr(2);
    // Works on a copy, so that a second escape that is no low surrogate is left to be read on its
    // own. For D83D and DE00 the low ten bits are 0x3D and 0x200, which gives 0x10000 + 0xF600 =
    // 0x1F600.
    if (const auto low = TakeUnit(afterPair); low && unicode::IsLowSurrogate(*low)) {
      codePoint = unicode::FirstPaired + ((codePoint & 0x3FF) << 10 | (*low & 0x3FF));
      rest = afterPair;
    }
  }
  unicode::Append(text, codePoint);
}

/// Removes what follows a backslash and appends what it stands for. An unknown escape stands for nothing.
void TakeEscape(std::string_view& rest, std::string& text) {
  if (rest.empty()) return;
  // Takes a whole code point, so that an unknown escape of a multi-byte character leaves no stray
  // bytes behind.
  switch (const char32_t letter = unicode::Take(rest)) {
    case '"':
    case '\\':
    case '/': text += static_cast<char>(letter); break;
    case 'b': text += '\b'; break;
    case 'f': text += '\f'; break;
    case 'n': text += '\n'; break;
    case 'r': text += '\r'; break;
    case 't': text += '\t'; break;
    case 'u': TakeUnicodeEscape(rest, text); break;
    default: break;
  }
}

double ParseOrZero(std::string_view word, std::chars_format format) {
  double number = 0;
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number, format);
  // The whole word has to be a number in range: "1.5x" gives 0, not 1.5.
  return error == std::errc{} && end == word.data() + word.size() ? number : 0;
}

// The spelling chooses the kind: "25" is an integer, "2.50" a double and "1.5E3" a Decimal of
// 1500.
JsonValue ParseNumber(std::string_view word) {
  if (word.find('.') == std::string_view::npos) return text::Parse<std::int64_t>(word).value_or(0);
  if (word.find('E') == std::string_view::npos) return ParseOrZero(word, std::chars_format::fixed);

  const double number = ParseOrZero(word, std::chars_format::scientific);
  // Outside these limits the value becomes zero, not the nearest limit: 1.0E28 is kept, 1.0E30 is
  // not.
  const bool isInDecimalRange = std::abs(number) >= 1e-28 && std::abs(number) < 0x1p96;
  return Decimal{isInDecimalRange ? number : 0};
}

/// Collects an object's members; a repeated key keeps its place and takes the last value.
class ObjectBuilder {
public:
  ObjectBuilder() { _object.reserve(4); }

  void Set(std::string key, JsonValue value) {
    if (JsonValue* const earlier = FindOrIndex(key)) {
      *earlier = std::move(value);
    } else {
      _object.Append(std::move(key), std::move(value));
    }
  }

  // Moves the members out, so it is the last call on a builder.
  JsonMap Take() { return std::move(_object); }

private:
  /// Beyond this many members, searching them all for each new key would take quadratic time.
  static constexpr std::size_t MaxWithoutIndex = 32;

  // Returns the member that has this key, or null if it is new, which is what lets Set append
  // without another check. From 32 members on, the loop first indexes those added since the last
  // call: 32 at once for the 33rd key, then one at a time.
  JsonValue* FindOrIndex(const std::string& key) {
    if (_object.size() < MaxWithoutIndex) return _object.Find(key);
    while (_places.size() < _object.size()) _places.emplace(_object.begin()[_places.size()].first, _places.size());
    const auto place = _places.find(key);
    return place == _places.end() ? nullptr : &_object.begin()[place->second].second;
  }

  JsonMap _object;
  // Holds positions, not pointers, because appending to the object may move its entries.
  std::unordered_map<std::string, std::size_t> _places;
};

// Holds a view and no copy, so the text must outlive the reader.
class Reader {
public:
  explicit Reader(std::string_view json) : _rest(json) {}

  JsonValue ReadValue(int depth) { return ReadValue(NextToken(), depth); }

private:
  // For a caller that has already fetched the token. Fetching it again would lose literals, which
  // NextToken consumes.
  JsonValue ReadValue(JsonToken token, int depth) {
    switch (token) {
      case JsonToken::OpenObject: return Enter(depth) ? ReadObject(depth + 1) : nullptr;
      case JsonToken::ArrayOpen: return Enter(depth) ? ReadArray(depth + 1) : nullptr;
      case JsonToken::StringType: return ReadString();
      case JsonToken::NumericType: return ParseNumber(TakeWord());
      case JsonToken::BooleanTrue: return true;
      case JsonToken::BooleanFalse: return false;
      // Takes in null, unknown words and stray punctuation: in {"a":,"b":1} the comma is used up
      // as the null value of "a".
      default: return nullptr;
    }
  }

  /// Steps over an opening bracket. Too deep, it drops the rest of the text, which fails every enclosing value too.
  bool Enter(int depth) {
    // The outermost value has depth 0, so MaxDepth brackets may be nested. The limit bounds the
    // recursion and with it the stack.
    const bool allowed = depth < JsonParser::MaxDepth;
    _rest.remove_prefix(allowed ? 1 : _rest.size());
    return allowed;
  }

  JsonValue ReadObject(int depth) {
    ObjectBuilder object;
    for (JsonToken token; (token = NextToken()) != JsonToken::CloseObject;) {
      if (token == JsonToken::None) return nullptr;
      // Commas are skipped wherever a key could start, so doubled, trailing and missing ones all
      // pass.
      if (token == JsonToken::Comma) continue;
      std::string key = ReadString();
      if (NextToken() != JsonToken::Colon) return nullptr;
      // NextToken leaves the colon in place; without this step ReadValue would meet it and return
      // null.
      _rest.remove_prefix(1);
      object.Set(std::move(key), ReadValue(depth));
    }
    return object.Take();
  }

  JsonValue ReadArray(int depth) {
    JsonList list;
    for (JsonToken token; (token = NextToken()) != JsonToken::ArrayClose;) {
      // An unknown word makes the whole list null, while the literal null is an ordinary item.
      if (token == JsonToken::None || token == JsonToken::Colon) return nullptr;
      if (token != JsonToken::Comma) list.push_back(ReadValue(token, depth));
    }
    return list;
  }

  /// Takes the next character for the opening quote. An unterminated string ends with the text.
  std::string ReadString() {
    std::string text;
    Skip();
    while (!_rest.empty()) {
      // Bytes of a multi-byte UTF-8 character are never a quote or a backslash, so searching byte
      // by byte is enough.
      text += TakeWhile([](char c) { return c != '"' && c != '\\'; });
      const bool isEscape = _rest.starts_with('\\');
      Skip();
      if (!isEscape) break;
      TakeEscape(_rest, text);
    }
    return text;
  }

  /// Consumes closing brackets, commas and words; what opens a value, and a colon, are left to their readers.
  JsonToken NextToken() {
    TakeWhile(IsWhitespace);
    if (_rest.empty()) return JsonToken::None;
    const char next = _rest.front();
    switch (next) {
      case '{': return JsonToken::OpenObject;
      case '[': return JsonToken::ArrayOpen;
      case '"': return JsonToken::StringType;
      case ':': return JsonToken::Colon;
      case '}': Skip(); return JsonToken::CloseObject;
      case ']': Skip(); return JsonToken::ArrayClose;
      case ',': Skip(); return JsonToken::Comma;
      default: return next == '-' || (next >= '0' && next <= '9') ? JsonToken::NumericType : TokenOf(TakeWord());
    }
  }

  static JsonToken TokenOf(std::string_view word) {
    if (word == "true") return JsonToken::BooleanTrue;
    if (word == "false") return JsonToken::BooleanFalse;
    return word == "null" ? JsonToken::Null : JsonToken::None;
  }

  std::string_view TakeWord() {
    return TakeWhile([](char c) { return !IsWordBreak(c); });
  }

  template <class Predicate>
  std::string_view TakeWhile(Predicate holds) {
    const std::string_view taken(_rest.begin(), std::find_if_not(_rest.begin(), _rest.end(), holds));
    _rest.remove_prefix(taken.size());
    return taken;
  }

  void Skip() {
    if (!_rest.empty()) _rest.remove_prefix(1);
  }

  std::string_view _rest;
};

}  // namespace

JsonValue JsonParser::Deserialize(std::string_view json) {
  // Reads one value and ignores what follows it; an empty text gives null.
  return Reader(json).ReadValue(0);
}

std::string StringParser::ParseJson(std::string_view jsonString) {
  std::string text;
  while (!jsonString.empty()) {
    const char next = jsonString.front();
    jsonString.remove_prefix(1);
    // A backslash opens an escape only after some text has been produced; as the very first
    // character it is copied.
    if (next == '\\' && !text.empty()) {
      TakeEscape(jsonString, text);
    } else {
      text += next;
    }
  }
  return text;
}

}  // namespace vorlix::dorrix
