/*
 * Turns the text of a match message into one of the types instantiated at the end, and reports
 * failures as MatchJsonError. ReadMatchJson parses the text into a tree; Read then walks tree and
 * target together, choosing a branch by the target's C++ type and recursing through ReadFields,
 * ReadPresent and ReadList. Unknown keys are passed over, and absent or null members leave the
 * field as it was constructed. Texts are moved out of the tree, so it can be read just once.
 */
#include <fmt/format.h>

#include <cmath>
#include <nlohmann/json.hpp>

#include "dorrix/json/DateTime.h"
#include "modules/poker/MatchJson.h"
#include "modules/poker/internal/MatchFields.h"
#include "platform/runtime/Text.h"

namespace vorlix {
namespace match_json {
namespace {

/// Not the ordered kind, which copies its members whenever it grows and searches them one by one.
using Value = nlohmann::json;

template <class T>
T Require(std::optional<T> read, const Value& value, std::string_view wanted) {
  if (!read) throw MatchJsonError(fmt::format("Expected {}, but this {} is none", wanted, value.type_name()));
  return *read;
}

template <std::integral Integer>
std::optional<Integer> Narrow(std::integral auto number) {
  // in_range compares by value whatever the signs, so 4294967296 is refused for a 32-bit field
  // where a bare cast would give 0.
  return std::in_range<Integer>(number) ? std::optional(static_cast<Integer>(number)) : std::nullopt;
}

template <std::integral Integer>
std::optional<Integer> ToInteger(const Value& value) {
  // is_number_integer also holds for unsigned numbers, so this test has to come first: a number
  // above the signed 64-bit maximum would turn negative below.
  if (value.is_number_unsigned()) return Narrow<Integer>(value.get<std::uint64_t>());
  if (value.is_number_integer()) return Narrow<Integer>(value.get<std::int64_t>());
  if (value.is_string()) return text::Parse<Integer>(value.get_ref<const std::string&>());
  const double number = value.get<double>();
  // The bound keeps the cast defined. It refuses 1e300, and NaN too, for which the comparison is
  // false. A fraction is cut off toward zero, so 20.7 gives 20.
  return std::abs(number) < 0x1p63 ? Narrow<Integer>(static_cast<std::int64_t>(number)) : std::nullopt;
}

std::optional<double> ToDouble(const Value& value) {
  if (!value.is_string()) return value.get<double>();
  const auto number = text::Parse<double>(value.get_ref<const std::string&>());
  // A text that parses to infinity or NaN is refused like one that does not parse.
  return number && std::isfinite(*number) ? number : std::nullopt;
}

/// Moves the texts out of the value.
template <class T>
void Read(Value& value, T& target);

template <Record T>
void ReadFields(Value::object_t& members, T& record) {
  const auto readField = [&](const auto& field) {
    const auto member = members.find(field.key);
    if (member != members.end()) Read(member->second, record.*field.member);
  };
  std::apply([&](const auto&... fields) { (readField(fields), ...); }, FieldsOf(&record));
}

// Null never gets here, since Read returns on it first; otherwise it would leave an optional that
// holds a default value.
template <class T>
void ReadPresent(Value& value, std::optional<T>& target) {
  Read(value, target.emplace());
}

template <class T>
void ReadPresent(Value& value, std::shared_ptr<const T>& target) {
  const auto shared = std::make_shared<T>();
  Read(value, *shared);
  target = shared;
}

template <class T>
void ReadList(Value::array_t& items, std::vector<T>& target) {
  target.reserve(items.size());
  // A null item still adds a default element, so positions match those in the JSON.
  for (Value& item : items) Read(item, target.emplace_back());
}

template <class T>
void Read(Value& value, T& target) {
  if (value.is_null()) return;
  if constexpr (std::same_as<T, bool>) {
    target = value.get<bool>();
  } else if constexpr (std::integral<T>) {
    target = Require(ToInteger<T>(value), value, "a whole number in range");
  } else if constexpr (std::same_as<T, double>) {
    target = Require(ToDouble(value), value, "a number");
  } else if constexpr (std::same_as<T, std::string>) {
    // A number is accepted as text, 7 becoming "7"; other kinds make get_ref throw.
    target = value.is_number() ? value.dump() : std::move(value.get_ref<std::string&>());
  } else if constexpr (std::same_as<T, UtcTime>) {
    // One player's odd date must not cost everybody at the table their snapshots.
    target = dorrix::DateTime::Parse(value.get_ref<const std::string&>()).value_or(target).Utc();
  } else if constexpr (Nullable<T>) {
    ReadPresent(value, target);
  } else if constexpr (Record<T>) {
    ReadFields(value.get_ref<Value::object_t&>(), target);
  } else {
    ReadList(value.get_ref<Value::array_t&>(), target);
  }
}

}  // namespace
}  // namespace match_json

template <class Record>
Record ReadMatchJson(std::string_view text) {
  try {
    auto value = match_json::Value::parse(text);
    // Read would take the null for an absent value and give back a record of defaults.
    if (value.is_null()) throw MatchJsonError("The message is null");
    Record record;
    match_json::Read(value, record);
    return record;
  } catch (const nlohmann::json::exception& error) {
    throw MatchJsonError(error.what());
  }
}

template ChatMessage ReadMatchJson(std::string_view);
template GameStateDTO ReadMatchJson(std::string_view);
template GodViewDTO ReadMatchJson(std::string_view);
template PlayResponseDTO ReadMatchJson(std::string_view);
template PlayerShownCardsDTO ReadMatchJson(std::string_view);
template SerializableTimeMachineData ReadMatchJson(std::string_view);
template TestScenariosDTO ReadMatchJson(std::string_view);
template TournamentResultsDTO ReadMatchJson(std::string_view);
template std::vector<PlayerDTO> ReadMatchJson(std::string_view);

}  // namespace vorlix
