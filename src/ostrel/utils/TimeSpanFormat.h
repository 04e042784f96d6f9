// Writes a length of time by a pattern, such as "hh\:mm\:ss".
#pragma once

#include <chrono>
#include <string>

namespace vorlix {

/// A run of d, h, m or s stands for the whole days, or the hours, minutes or seconds beyond the next larger unit,
/// padded with zeros to its length; a run of f for that many decimals of a second. A backslash or quotes make text
/// literal, "%" stands for nothing, and any other character for itself. The sign is not written.
std::string FormatTimeSpan(std::chrono::milliseconds span, std::string_view pattern);

}  // namespace vorlix
