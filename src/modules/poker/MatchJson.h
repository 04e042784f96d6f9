// The JSON form of the match messages.
#pragma once

#include <stdexcept>
#include <string_view>

#include "modules/poker/MatchMessages.h"

namespace vorlix {

class MatchJsonError : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

/// Unknown keys are ignored, absent and null ones leave their field empty, and a number may come as text.
/// Anything else that does not fit is a `MatchJsonError`.
template <class Record>
Record ReadMatchJson(std::string_view text);

/// Fields are written in their order, without those that have no value.
template <class Record>
std::string WriteMatchJson(const Record& record, bool pretty = false);

}  // namespace vorlix
