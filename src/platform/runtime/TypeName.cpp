/*
 * Demangles a type's name and strips the namespaces wherever they stand, template arguments
 * included; if demangling fails, the raw name goes the same way.
 */
#include "platform/runtime/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string_view>

namespace vorlix {

std::string TypeName(std::type_index type) {
  // The demangler allocates with malloc, so its result must go to free.
  const std::unique_ptr<char, decltype(&std::free)> demangled(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
  std::string name = demangled ? demangled.get() : type.name();
  for (const std::string_view scope : {"vorlix::", "(anonymous namespace)::"}) {
    for (auto at = name.find(scope); at != std::string::npos; at = name.find(scope, at)) name.erase(at, scope.size());
  }
  return name;
}

}  // namespace vorlix
