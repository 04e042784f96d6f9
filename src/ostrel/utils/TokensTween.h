// Counts an amount of chips or gold up or down.
#pragma once

#include <cstdint>

#include "ostrel/tween/Tween.h"

namespace vorlix {

class TokensTween : public Tween<std::int64_t> {
public:
  TokensTween(std::int64_t start, std::int64_t end, Seconds duration) : Tween(start, end, duration, TokenLerp) {}

  static std::int64_t TokenLerp(std::int64_t start, std::int64_t end, float percent) {
    if (percent == 1) return end;  // a double cannot hold every distance exactly
    return start + static_cast<std::int64_t>((static_cast<double>(end) - static_cast<double>(start)) * percent);
  }
};

}  // namespace vorlix
