// The sheet on which the local messaging kit shows a campaign's message. The game supplies its look.
#pragma once

#include "platform/scene/Component.h"

namespace vorlix {

class InAppMessageSheetView : public Component {
  Q_OBJECT
  SHOWN(QString, title, {})
  SHOWN(QString, body, {})
  SHOWN(QStringList, buttons, {})

public:
  /// `pressed` gets the index of the button, or the number of buttons when the message is closed otherwise.
  void Show(const std::string& heading, const std::string& text, const std::vector<std::string>& labels,
            Callback<std::size_t> pressed);
  /// Takes the sheet away without an answer.
  void Close();

  Q_INVOKABLE void Press(int index);

protected:
  void LateUpdate() override;

private:
  Callback<std::size_t> _pressed;
};

}  // namespace vorlix
