// The bug reporter's sheet: the details, the recipients, send and cancel. It takes the screenshot as it opens.
#pragma once

#include "platform/scene/Component.h"

namespace vorlix {

class BugReporter;

class BugReporterWindowView : public Component {
  Q_OBJECT
  SHOWN(QString, defaultRecipientLabel, {})
  SHOWN(QString, status, {})
  SHOWN(bool, failed, false)

public:
  /// Captures the screen as it was before the sheet, then shows the sheet.
  void Open(BugReporter& reporter);

  /// Does nothing without a recipient. A failure keeps the sheet and what was typed.
  Q_INVOKABLE void Send(const QString& details, bool toDefault, const QString& extraRecipients);
  Q_INVOKABLE void Cancel() { Destroy(); }

private:
  BugReporter* _reporter = nullptr;
};

}  // namespace vorlix
