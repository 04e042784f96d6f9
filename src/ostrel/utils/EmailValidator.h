// Checks the syntax of an e-mail address.
#pragma once

#include <string_view>

namespace vorlix::EmailValidator {

/// Dot-separated atoms or a quoted text, "@", and a dotted domain whose last label begins and ends with a letter.
/// Letters are "a" to "z" and most of Unicode's first plane; a capital ASCII letter is allowed only within the quotes.
bool CheckEmail(std::string_view mail);

}  // namespace vorlix::EmailValidator
