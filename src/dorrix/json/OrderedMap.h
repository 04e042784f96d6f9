// A dictionary of text keys that keeps its entries in the order in which they were added.
#pragma once

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/runtime/Text.h"

namespace vorlix::dorrix {

enum class KeyCase { Sensitive, Ignored };

/// A look-up walks the entries, which for the small maps of an API is faster than hashing.
template <class Value>
class OrderedMap {
public:
  using Entry = std::pair<std::string, Value>;

  OrderedMap() = default;
  explicit OrderedMap(KeyCase keyCase) : _keyCase(keyCase) {}
  OrderedMap(std::initializer_list<Entry> entries) {
    for (const Entry& entry : entries) (*this)[entry.first] = entry.second;
  }

  Value* Find(std::string_view key) {
    for (Entry& entry : _entries) {
      if (Matches(entry.first, key)) return &entry.second;
    }
    return nullptr;
  }
  const Value* Find(std::string_view key) const { return const_cast<OrderedMap&>(*this).Find(key); }
  bool contains(std::string_view key) const { return Find(key) != nullptr; }

  const Value& at(std::string_view key) const {
    if (const Value* value = Find(key)) return *value;
    throw std::out_of_range("The map has no key \"" + std::string(key) + '"');
  }

  /// Adds the key, last, if it is new.
  Value& operator[](std::string_view key) {
    Value* const value = Find(key);
    return value ? *value : Append(std::string(key), {});
  }

  /// For a key that is known to be new.
  Value& Append(std::string key, Value value) { return _entries.emplace_back(std::move(key), std::move(value)).second; }

  bool erase(std::string_view key) {
    return std::erase_if(_entries, [&](const Entry& entry) { return Matches(entry.first, key); }) > 0;
  }
  void clear() { _entries.clear(); }
  void reserve(std::size_t count) { _entries.reserve(count); }

  bool empty() const { return _entries.empty(); }
  std::size_t size() const { return _entries.size(); }
  auto begin() { return _entries.begin(); }
  auto end() { return _entries.end(); }
  auto begin() const { return _entries.begin(); }
  auto end() const { return _entries.end(); }

  bool operator==(const OrderedMap& other) const { return _entries == other._entries; }

private:
  bool Matches(std::string_view left, std::string_view right) const {
    return _keyCase == KeyCase::Sensitive ? left == right : text::EqualsIgnoringCase(left, right);
  }

  std::vector<Entry> _entries;
  KeyCase _keyCase = KeyCase::Sensitive;
};

}  // namespace vorlix::dorrix
