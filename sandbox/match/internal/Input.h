// JSON from a client. Nothing in it is trusted: whatever is missing or of the wrong type reads as empty.
#pragma once

#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <vector>

namespace vorlix::sandbox::match {

class Input {
public:
  /// Text that is not JSON, or nests too deeply, reads as missing.
  static Input Parse(std::string_view text);

  /// False when it is missing or null.
  explicit operator bool() const;
  Input operator[](std::string_view key) const;
  std::vector<Input> Items() const;
  /// Those members of an object that hold text.
  std::map<std::string, std::string> TextMembers() const;

  std::string Text() const;
  /// From a number, or from its digits as text.
  std::optional<std::int64_t> Integer() const;
  bool IsTrue() const;

private:
  using Value = std::shared_ptr<const nlohmann::json>;

  explicit Input(Value value = nullptr) : _value(std::move(value)) {}

  /// Shares in the whole document.
  Value _value;
};

}  // namespace vorlix::sandbox::match
