// A value in a request or a seed file. It knows where it stands, so that a mistake can be reported with its key.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/runtime/Json.h"

namespace vorlix::sandbox::backend {

class BadField : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

/// Every reader throws `BadField` when the value is absent or of another kind.
class Field {
public:
  /// The largest whole number that survives a client that holds it as a double.
  static constexpr std::int64_t MaxInt = (std::int64_t{1} << 53) - 1;
  /// For the amounts that clients hold in 32 bits.
  static constexpr std::int64_t MaxInt32 = (std::int64_t{1} << 31) - 1;

  /// The origin opens every message: a file's name, or "the body".
  static Field Parse(std::string_view text, std::string origin);

  /// A member of this object; it need not exist.
  Field operator[](std::string_view key) const;
  /// A null counts as absent.
  bool Exists() const;

  const Json& Raw() const { return *_value; }
  /// Not empty.
  std::string Text() const;
  std::string TextOr(std::string fallback) const;
  std::string OneOf(std::span<const std::string_view> choices) const;
  /// Also takes a whole number that is written like 1E+15.
  std::int64_t Int(std::int64_t min = 0, std::int64_t max = MaxInt) const;
  /// Not negative.
  double Number() const;
  /// False when absent.
  bool Flag() const;
  std::vector<Field> Items(std::size_t atLeast = 0) const;
  /// This object's members, in the order written.
  std::vector<std::pair<std::string, Field>> Members() const;

  /// This list, with each item read by the function.
  template <class Reader>
  auto Each(Reader read, std::size_t atLeast = 0) const {
    std::vector<std::invoke_result_t<Reader, const Field&>> values;
    for (const Field& item : Items(atLeast)) values.push_back(std::invoke(read, item));
    return values;
  }

  /// Throws when two items of this list have the same text under the key.
  const Field& UniqueBy(std::string_view key) const;
  [[noreturn]] void MustBe(std::string_view expected) const;

private:
  Field(std::shared_ptr<const Json> value, std::string origin, std::string key);
  Field Child(const Json& value, std::string key) const;
  /// The key of one of this object's members, as a message names it.
  std::string KeyOf(std::string_view member) const;

  /// Keeps the whole document alive.
  std::shared_ptr<const Json> _value;
  std::string _origin;
  std::string _key;
};

}  // namespace vorlix::sandbox::backend
