// The debug panel on screen: a tab per page and the page's entries in groups. The game supplies its look.
#pragma once

#include <QVariantList>

#include "platform/scene/Component.h"

namespace vorlix {

class DebugPage;
class DebugPanel;
struct DebugEntry;

class DebugPanelView : public Component {
  Q_OBJECT
  SHOWN(QStringList, pageTitles, {})
  SHOWN(int, pageIndex, 0)
  /// One map a row: `header` (a category's title) or `kind`, `label`, `value` and `choices` of an entry.
  SHOWN(QVariantList, rows, {})
  /// The last failure of an entry, for the tester.
  SHOWN(QString, problem, {})

public:
  void Attach(DebugPanel& panel);

  Q_INVOKABLE void SelectPage(int index);
  Q_INVOKABLE void Press(int row);
  /// A switch passes a bool, a choice list an index, a number or text field its text.
  Q_INVOKABLE void Change(int row, const QVariant& value);
  Q_INVOKABLE void Close();

protected:
  void Update() override;

private:
  DebugPage* Page() const;
  const DebugEntry* EntryAt(int row) const;
  void ShowPage();
  void ReadValues();
  template <class Function>
  void Try(Function&& function);

  DebugPanel* _panel = nullptr;
  std::vector<const DebugEntry*> _placed;
  /// For each row, its entry's index in `_placed`, or -1 for a header.
  std::vector<int> _rowEntries;
  Subscription _announcements;
  double _sinceRead = 0;
};

}  // namespace vorlix
