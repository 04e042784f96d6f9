#include "ostrel/utils/EmailValidator.h"

#include <algorithm>
#include <bit>

#include "platform/runtime/Text.h"

namespace vorlix::EmailValidator {
namespace {

bool IsLetter(char c) {
  return c >= 'a' && c <= 'z';
}

bool IsLetterOrDigit(char c) {
  return IsLetter(c) || (c >= '0' && c <= '9');
}

bool ConsistsOf(std::string_view text, std::string_view marks) {
  return std::ranges::all_of(text, [&](char c) { return IsLetterOrDigit(c) || marks.find(c) != marks.npos; });
}

/// Takes one character beyond ASCII off the front, and tells whether it counts as a letter.
bool TakeWideLetter(std::string_view& text) {
  const auto lead = static_cast<unsigned char>(text.front());
  const std::size_t length = std::countl_one(lead);
  if ((length != 2 && length != 3) || text.size() < length) return false;
  char32_t code = lead & (0xFF >> length);
  for (const char next : text.substr(1, length - 1)) {
    if ((next & 0xC0) != 0x80) return false;
    code = code << 6 | (next & 0x3F);
  }
  text.remove_prefix(length);
  const char32_t least = length == 2 ? 0xA0 : 0x800;
  return (code >= least && code <= 0xD7FF) || (code >= 0xF900 && code <= 0xFDCF) || (code >= 0xFDF0 && code <= 0xFFEF);
}

/// The text with "a" for each letter beyond ASCII; empty when it holds a character that is allowed nowhere.
std::string FoldToAscii(std::string_view text) {
  std::string folded;
  while (!text.empty()) {
    if (static_cast<signed char>(text.front()) > 0) {
      folded += text.front();
      text.remove_prefix(1);
    } else if (TakeWideLetter(text)) {
      folded += 'a';
    } else {
      return {};
    }
  }
  return folded;
}

bool IsDotAtom(std::string_view local) {
  return std::ranges::all_of(text::Split(local, '.'), [](const std::string& atom) {
    return !atom.empty() && ConsistsOf(atom, "!#$%&'*+-/=?^_`{|}~");
  });
}

/// A run of blanks may hold one line break, as long as a blank follows it.
bool IsQuoted(std::string_view local) {
  if (local.size() < 2 || !local.starts_with('"') || !local.ends_with('"')) return false;
  bool folded = false;
  for (std::string_view rest = local.substr(1, local.size() - 2); !rest.empty();) {
    const char c = rest.front();
    if (rest.starts_with("\r\n ") || rest.starts_with("\r\n\t")) {
      if (std::exchange(folded, true)) return false;
      rest.remove_prefix(3);
      continue;
    }
    if (c == '"' || c == '\r' || c == '\n' || (c == '\\' && (rest.size() < 2 || rest[1] == '\n'))) return false;
    folded = folded && (c == ' ' || c == '\t');
    rest.remove_prefix(c == '\\' ? 2 : 1);
  }
  return true;
}

/// A label may itself hold dots, so one dot that ends a label and begins the last is enough.
bool IsDomain(std::string_view domain) {
  if (domain.ends_with('.')) domain.remove_suffix(1);
  if (domain.empty() || !IsLetterOrDigit(domain.front()) || !IsLetter(domain.back())) return false;
  for (std::size_t at = 1; at + 1 < domain.size(); ++at) {
    if (domain[at] == '.' && IsLetterOrDigit(domain[at - 1]) && IsLetter(domain[at + 1])) {
      return ConsistsOf(domain, "-._~");
    }
  }
  return false;
}

}  // namespace

bool CheckEmail(std::string_view mail) {
  const std::string folded = FoldToAscii(mail);
  const std::size_t at = folded.rfind('@');
  if (at == folded.npos) return false;
  const std::string local = folded.substr(0, at);
  return (IsDotAtom(local) || IsQuoted(local)) && IsDomain(folded.substr(at + 1));
}

}  // namespace vorlix::EmailValidator
