// An enumeration's names, written once:
//
//   enum class Street { PreFlop, Flop };
//   constexpr auto NamesOf(Street) { return std::array{"PreFlop", "Flop"}; }  // beside it, in value order from 0
#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace vorlix {

template <class Enum>
concept NamedEnum = std::is_enum_v<Enum> && requires(Enum value) { NamesOf(value); };

/// Empty for a value that has no name.
template <NamedEnum Enum>
constexpr std::string_view NameOf(Enum value) {
  const auto names = NamesOf(value);
  const auto index = static_cast<std::size_t>(value);
  return index < names.size() ? names[index] : "";
}

template <NamedEnum Enum>
constexpr std::optional<Enum> EnumNamed(std::string_view name) {
  const auto names = NamesOf(Enum{});
  for (std::size_t index = 0; index < names.size(); ++index) {
    if (name == names[index]) return static_cast<Enum>(index);
  }
  return std::nullopt;
}

}  // namespace vorlix
