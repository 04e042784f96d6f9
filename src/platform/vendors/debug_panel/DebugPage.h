// A page of the debug panel: a table of entries, each of which reads, writes or calls one thing of the running game.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/runtime/Event.h"

namespace vorlix {

enum class DebugEntryKind { Button, Switch, Number, Text, Choice, ReadOnly };

/// A switch holds a bool, a number field a double, a text field a text, and a choice list the index of its choice.
using DebugValue = std::variant<bool, double, std::string>;

struct DebugEntry {
  DebugEntryKind Kind = DebugEntryKind::Button;
  /// The group title under which the entry is shown.
  std::string Category;
  std::string Label;
  /// Ascending within the category; equal orders keep the order of the table.
  int Order = 0;
  std::function<DebugValue()> Read;
  /// Empty for a read-only field and for a button.
  std::function<void(const DebugValue&)> Write;
  std::function<void()> Press;
  std::vector<std::string> Choices;

  static DebugEntry Button(std::string category, std::string label, int order, std::function<void()> press);
  static DebugEntry Switch(std::string category, std::string label, int order, std::function<bool()> read,
                           std::function<void(bool)> write);
  static DebugEntry Number(std::string category, std::string label, int order, std::function<double()> read,
                           std::function<void(double)> write);
  static DebugEntry Text(std::string category, std::string label, int order, std::function<std::string()> read,
                         std::function<void(const std::string&)> write);
  static DebugEntry Choice(std::string category, std::string label, int order, std::vector<std::string> choices,
                           std::function<int()> read, std::function<void(int)> write);
  /// A value shown as it is read, a number or a text.
  static DebugEntry ReadOnly(std::string category, std::string label, int order, std::function<DebugValue()> read);
};

class DebugPage {
public:
  explicit DebugPage(std::string title) : _title(std::move(title)) {}
  virtual ~DebugPage() = default;
  DebugPage(const DebugPage&) = delete;
  DebugPage& operator=(const DebugPage&) = delete;

  const std::string& Title() const { return _title; }
  /// Made on first use, and kept: entries capture the page.
  const std::vector<DebugEntry>& Entries();

  /// Raised with an entry's label when the page changed its value by itself; the panel reads it again.
  Event<std::string> PropertyChanged;

protected:
  virtual std::vector<DebugEntry> MakeEntries() = 0;
  void Announce(const std::string& label) { PropertyChanged.Raise(label); }

private:
  std::string _title;
  std::optional<std::vector<DebugEntry>> _entries;
};

/// The entries in the order in which the panel shows them: grouped by category in order of first appearance, then by
/// order.
std::vector<const DebugEntry*> PlaceEntries(const std::vector<DebugEntry>& entries);

}  // namespace vorlix
