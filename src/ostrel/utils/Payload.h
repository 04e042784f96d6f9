// Named values of any type, for what travels with a trigger, a popup or an analytics signal.
//
//   const Payload payload{{"SUBSCREEN", "SIT.N.GO"}, {"seats", 9}, {"table", options}};
//   if (const auto name = payload.Get<std::string>("SUBSCREEN")) ...
#pragma once

#include <any>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/runtime/Json.h"

namespace vorlix {

/// Every text is kept as a string, every integer in 64 bits and every fraction as a double, so that a reader need not
/// know how the writer spelled it. Anything else is kept as it is.
class PayloadValue {
public:
  PayloadValue() = default;

  template <class T>
    requires(!std::is_same_v<T, PayloadValue>)
  PayloadValue(T value) : _value(Stored<T>(std::move(value))) {}

  bool HasValue() const { return _value.has_value(); }

  /// Nothing when it holds another kind of value.
  template <class T>
  std::optional<T> As() const {
    const auto* const value = std::any_cast<Stored<T>>(&_value);
    return value ? std::optional<T>(static_cast<T>(*value)) : std::nullopt;
  }

  /// A text as it is, a number in decimal, "True" or "False", an object's type name; empty without a value.
  std::string ToString() const;
  /// Null for an object and without a value.
  Json ToJson() const;

private:
  template <class T>
  using Stored = std::conditional_t<
      std::is_convertible_v<T, std::string_view>, std::string,
      std::conditional_t<std::is_floating_point_v<T>, double,
                         std::conditional_t<std::is_integral_v<T> && !std::is_same_v<T, bool>, std::int64_t, T>>>;

  std::any _value;
};

/// Entries keep the order in which they were first set. An empty payload stands for none.
class Payload {
public:
  struct Entry {
    std::string Key;
    PayloadValue Value;
  };

  Payload() = default;
  Payload(std::initializer_list<Entry> entries);

  void Set(std::string key, PayloadValue value);
  /// Null when the key is absent.
  const PayloadValue* Find(std::string_view key) const;
  bool Contains(std::string_view key) const { return Find(key) != nullptr; }

  /// Nothing when the key is absent or holds another kind of value.
  template <class T>
  std::optional<T> Get(std::string_view key) const {
    const PayloadValue* const value = Find(key);
    return value ? value->As<T>() : std::nullopt;
  }

  bool Empty() const { return _entries.empty(); }
  auto begin() const { return _entries.begin(); }
  auto end() const { return _entries.end(); }
  Json ToJson() const;

private:
  std::vector<Entry> _entries;
};

}  // namespace vorlix
