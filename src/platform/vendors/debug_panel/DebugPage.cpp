/*
 * Builds panel entries from typed callbacks and puts them in display order. The factories wrap
 * typed getters and setters so that the panel deals only in DebugValue, whatever type lies behind
 * an entry. A page builds its table once and keeps it, and PlaceEntries returns pointers into the
 * table it is given, so that table must outlive them and must not grow or move meanwhile.
 */
#include "platform/vendors/debug_panel/DebugPage.h"

#include <algorithm>

namespace vorlix {

DebugEntry DebugEntry::Button(std::string category, std::string label, int order, std::function<void()> press) {
  return {.Kind = DebugEntryKind::Button,
          .Category = std::move(category),
          .Label = std::move(label),
          .Order = order,
          .Press = std::move(press)};
}

DebugEntry DebugEntry::Switch(std::string category, std::string label, int order, std::function<bool()> read,
                              std::function<void(bool)> write) {
  // std::get does not convert: writing a value that holds another alternative than bool throws
  // std::bad_variant_access. The number and text entries keep the same rule for their own types.
  return {.Kind = DebugEntryKind::Switch,
          .Category = std::move(category),
          .Label = std::move(label),
          .Order = order,
          .Read = [read = std::move(read)] { return DebugValue(read()); },
          .Write = [write = std::move(write)](const DebugValue& value) { write(std::get<bool>(value)); }};
}

DebugEntry DebugEntry::Number(std::string category, std::string label, int order, std::function<double()> read,
                              std::function<void(double)> write) {
  return {.Kind = DebugEntryKind::Number,
          .Category = std::move(category),
          .Label = std::move(label),
          .Order = order,
          .Read = [read = std::move(read)] { return DebugValue(read()); },
          .Write = [write = std::move(write)](const DebugValue& value) { write(std::get<double>(value)); }};
}

DebugEntry DebugEntry::Text(std::string category, std::string label, int order, std::function<std::string()> read,
                            std::function<void(const std::string&)> write) {
  return {.Kind = DebugEntryKind::Text,
          .Category = std::move(category),
          .Label = std::move(label),
          .Order = order,
          .Read = [read = std::move(read)] { return DebugValue(read()); },
          .Write = [write = std::move(write)](const DebugValue& value) { write(std::get<std::string>(value)); }};
}

DebugEntry DebugEntry::Choice(std::string category, std::string label, int order, std::vector<std::string> choices,
                              std::function<int()> read, std::function<void(int)> write) {
  // DebugValue has no integer, so the index travels as a double: a read of 2 becomes 2.0, and a
  // written 1.0 reaches the callback as 1. The cast drops a fraction.
  return {.Kind = DebugEntryKind::Choice,
          .Category = std::move(category),
          .Label = std::move(label),
          .Order = order,
          .Read = [read = std::move(read)] { return DebugValue(static_cast<double>(read())); },
          .Write =
              [write = std::move(write)](const DebugValue& value) { write(static_cast<int>(std::get<double>(value))); },
          .Choices = std::move(choices)};
}

DebugEntry DebugEntry::ReadOnly(std::string category, std::string label, int order, std::function<DebugValue()> read) {
  return {.Kind = DebugEntryKind::ReadOnly,
          .Category = std::move(category),
          .Label = std::move(label),
          .Order = order,
          .Read = std::move(read)};
}

const std::vector<DebugEntry>& DebugPage::Entries() {
  // MakeEntries is pure virtual, so the base constructor cannot build the table. The optional
  // tells a table not yet made from one that is empty, which is kept like any other.
  if (!_entries) _entries = MakeEntries();
  return *_entries;
}

std::vector<const DebugEntry*> PlaceEntries(const std::vector<DebugEntry>& entries) {
  // Each category once, in order of first appearance; its position is its rank. Entries of B, A, B
  // give the list B, A, so B ranks 0 and A ranks 1.
  std::vector<std::string> categories;
  for (const DebugEntry& entry : entries) {
    if (std::ranges::find(categories, entry.Category) == categories.end()) categories.push_back(entry.Category);
  }
  std::vector<const DebugEntry*> placed;
  for (const DebugEntry& entry : entries) placed.push_back(&entry);
  // Pairs compare by category rank first and by Order second, so (0, 5) comes before (1, 0).
  const auto rank = [&](const DebugEntry* entry) {
    return std::pair(std::ranges::find(categories, entry->Category) - categories.begin(), entry->Order);
  };
  // The sort must be stable: entries with equal pairs keep their table order only because of that.
  std::ranges::stable_sort(placed, {}, rank);
  return placed;
}

}  // namespace vorlix
