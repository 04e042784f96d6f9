/*
 * Fills a registry from its rows and finds them again by a linear search for name and group. The
 * constructor uses the same Find on the rows already added, so a duplicate is caught when its
 * second row arrives.
 */
#include "ostrel/sequence_config/Registries.h"

#include <fmt/format.h>

#include <algorithm>

namespace vorlix {
namespace {

template <class Row>
constexpr std::string_view Noun = std::is_same_v<Row, TaskRegistration> ? "task" : "condition";

}  // namespace

template <class Row>
Registry<Row>::Registry(std::vector<Row> rows) {
  for (Row& row : rows) {
    if (Find(row.Name, row.Group)) {
      throw std::logic_error(
          fmt::format("Ostrel: The {} {} already exists for group {}.", Noun<Row>, row.Name, row.Group));
    }
    _rows.push_back(std::move(row));
  }
}

template <class Row>
const Row* Registry<Row>::Find(std::string_view name, std::string_view group) const {
  if (name.empty() || group.empty()) return nullptr;
  const auto found =
      std::ranges::find_if(_rows, [&](const Row& row) { return row.Name == name && row.Group == group; });
  // Points into _rows, so the caller must not keep it longer than the registry.
  return found == _rows.end() ? nullptr : &*found;
}

template <class Row>
const Row& Registry<Row>::Get(std::string_view name, std::string_view group) const {
  if (const Row* const row = Find(name, group)) return *row;
  throw std::out_of_range(fmt::format("Ostrel: There is no {} {} for group {}.", Noun<Row>, name, group));
}

// The members are defined in this source file, so a registry of another row type needs its own
// instantiation here to link.
template class Registry<TaskRegistration>;
template class Registry<ConditionRegistration>;

}  // namespace vorlix
