/*
 * Turns the selected page into rows for QML and carries presses and edits of those rows back to
 * the entries. ShowPage places the page's entries, ReadValues rebuilds the rows from them, and Try
 * runs an entry's callback, shows its failure and reads the values again. Row numbers coming from
 * QML are resolved through _rowEntries, which must therefore be rebuilt together with the rows.
 */
#include "platform/vendors/debug_panel/view/DebugPanelView.h"

#include "platform/runtime/Console.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/vendors/debug_panel/DebugPanel.h"

namespace vorlix {
namespace {

/// Values are read again this often while the panel is up, as they may change under it.
constexpr double ReadInterval = 0.5;

const char* KindName(DebugEntryKind kind) {
  switch (kind) {
    case DebugEntryKind::Button: return "button";
    case DebugEntryKind::Switch: return "switch";
    case DebugEntryKind::Number: return "number";
    case DebugEntryKind::Text: return "text";
    case DebugEntryKind::Choice: return "choice";
    case DebugEntryKind::ReadOnly: return "readOnly";
  }
  return "button";
}

QVariant ToQt(const DebugValue& value) {
  if (const bool* flag = std::get_if<bool>(&value)) return *flag;
  if (const double* number = std::get_if<double>(&value)) return *number;
  return vorlix::ToQt(std::get<std::string>(value));
}

}  // namespace

void DebugPanelView::Attach(DebugPanel& panel) {
  _panel = &panel;
  QStringList titles;
  for (const auto& page : panel.Pages()) titles.push_back(vorlix::ToQt(page->Title()));
  pageTitles = titles;
  ShowPage();
}

DebugPage* DebugPanelView::Page() const {
  // SelectPage stores whatever index it is given, so the range is checked here on each use.
  // Without a page the view shows no rows.
  if (!_panel || pageIndex < 0 || pageIndex >= std::ssize(_panel->Pages())) return nullptr;
  return _panel->Pages()[pageIndex].get();
}

const DebugEntry* DebugPanelView::EntryAt(int row) const {
  // A header row gives null just as a row out of range does, so Press and Change ignore both.
  if (row < 0 || row >= std::ssize(_rowEntries) || _rowEntries[row] < 0) return nullptr;
  return _placed[_rowEntries[row]];
}

void DebugPanelView::SelectPage(int index) {
  pageIndex = index;
  ShowPage();
}

void DebugPanelView::ShowPage() {
  // The old pointers and subscription go first, so a page that is no longer selected cannot
  // trigger reads.
  _placed.clear();
  _announcements = {};
  problem = QString();
  if (DebugPage* const page = Page()) {
    // These pointers stay valid because the page keeps its table once it is made.
    _placed = PlaceEntries(page->Entries());
    _announcements = page->PropertyChanged.Subscribe([this](const std::string&) { ReadValues(); });
  }
  ReadValues();
}

void DebugPanelView::ReadValues() {
  // Each read restarts the interval, whatever caused it, so a press or an announcement also puts
  // off the next timed read.
  _sinceRead = 0;
  QVariantList shown;
  _rowEntries.clear();
  // PlaceEntries has made entries of one category adjacent, so comparing with the previous
  // category gives each group one header. Two entries under A and one under B make _rowEntries -1,
  // 0, 1, -1, 2.
  const std::string* category = nullptr;
  for (int index = 0; index < std::ssize(_placed); ++index) {
    const DebugEntry& entry = *_placed[index];
    if (!category || *category != entry.Category) {
      category = &entry.Category;
      shown.push_back(QVariantMap{{"header", vorlix::ToQt(entry.Category)}});
      _rowEntries.push_back(-1);
    }
    QStringList choices;
    for (const std::string& choice : entry.Choices) choices.push_back(vorlix::ToQt(choice));
    QVariant value;
    if (entry.Read) {
      try {
        value = ToQt(entry.Read());
      } catch (const std::exception& error) {
        // A getter that fails shows its message in brackets as its value, and the remaining rows
        // are still read.
        value = QString("(%1)").arg(error.what());
      }
    }
    // A name for finding the entry: its label, or with its category where the page repeats the label.
    const bool repeated =
        std::ranges::count_if(_placed, [&](const DebugEntry* other) { return other->Label == entry.Label; }) > 1;
    // Two entries labelled "Reset" under "Gigs" and "Shop" are named "Gigs Reset" and "Shop
    // Reset".
    const std::string name = repeated ? entry.Category + " " + entry.Label : entry.Label;
    shown.push_back(QVariantMap{{"kind", KindName(entry.Kind)},
                                {"name", vorlix::ToQt(name)},
                                {"label", vorlix::ToQt(entry.Label)},
                                {"value", value},
                                {"choices", choices}});
    _rowEntries.push_back(index);
  }
  rows = shown;
}

// Standard exceptions from an entry end here, in `problem` and the console. The values are read
// again after a failure too, so the rows show what the game really holds and not what was typed.
template <class Function>
void DebugPanelView::Try(Function&& function) {
  problem = QString();
  try {
    function();
  } catch (const std::exception& error) {
    problem = vorlix::ToQt(error.what());
    Console::LogError(std::string("Debug panel: ") + error.what());
  }
  // The entry may have closed the panel.
  if (_panel) ReadValues();
}

void DebugPanelView::Press(int row) {
  const DebugEntry* const entry = EntryAt(row);
  if (!entry || !entry->Press) return;
  Try([&] { entry->Press(); });
}

void DebugPanelView::Change(int row, const QVariant& value) {
  const DebugEntry* const entry = EntryAt(row);
  if (!entry || !entry->Write) return;
  Try([&] {
    // The value must be of the alternative that the entry's factory unwraps: a bool for a switch,
    // a double for a choice or a number, a string for a text.
    switch (entry->Kind) {
      case DebugEntryKind::Switch: entry->Write(value.toBool()); break;
      case DebugEntryKind::Choice: entry->Write(static_cast<double>(value.toInt())); break;
      case DebugEntryKind::Number: {
        bool isNumber = false;
        const double number = value.toString().trimmed().toDouble(&isNumber);
        // Thrown inside Try, so "12a" is reported to the tester and the entry is not written.
        if (!isNumber) throw std::invalid_argument("\"" + value.toString().toStdString() + "\" is not a number");
        entry->Write(number);
        break;
      }
      default: entry->Write(value.toString().toStdString());
    }
  });
}

void DebugPanelView::Close() {
  // The pointer is emptied before Hide, so a second Close does nothing and a Try still running
  // does not read again.
  if (DebugPanel* const panel = std::exchange(_panel, nullptr)) panel->Hide();
}

void DebugPanelView::Update() {
  _sinceRead += Loop().UnscaledDeltaTime().count();
  if (_sinceRead >= ReadInterval) ReadValues();
}

}  // namespace vorlix
