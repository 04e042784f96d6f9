// Readable names of C++ types, for messages.
#pragma once

#include <string>
#include <typeindex>

namespace vorlix {

/// The type's name without our namespaces, for example "Presenter<ShopView>".
std::string TypeName(std::type_index type);

template <class T>
std::string TypeName() {
  return TypeName(typeid(T));
}

}  // namespace vorlix
