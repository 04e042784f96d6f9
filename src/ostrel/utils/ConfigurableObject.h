// A single value that content can share and code can override.
#pragma once

#include <array>
#include <string>

namespace vorlix {

template <class T>
class ConfigurableObject {
public:
  const T& Value() const { return _value; }

  ConfigurableObject& Configure(T value) {
    _value = std::move(value);
    return *this;
  }

private:
  T _value{};
};

using ConfigurableBool = ConfigurableObject<bool>;
using ConfigurableFloat = ConfigurableObject<float>;
using ConfigurableInt = ConfigurableObject<int>;
using ConfigurableString = ConfigurableObject<std::string>;
using ConfigurableVector2 = ConfigurableObject<std::array<float, 2>>;

}  // namespace vorlix
