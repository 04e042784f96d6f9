// The payment sheet of the local store. The game supplies its look.
#pragma once

#include "platform/scene/Component.h"

namespace vorlix {

class PaymentSheetView : public Component {
  Q_OBJECT
  SHOWN(QString, productTitle, {})
  SHOWN(QString, price, {})

public:
  enum class Answer { Pay, Cancel, Decline };

  /// Answers once, and then the sheet is gone. The back key cancels.
  void Ask(const std::string& title, double price, const std::string& currency, Callback<Answer> answer);

  Q_INVOKABLE void Pay() { Respond(Answer::Pay); }
  Q_INVOKABLE void Cancel() { Respond(Answer::Cancel); }
  Q_INVOKABLE void Decline() { Respond(Answer::Decline); }

protected:
  void LateUpdate() override;

private:
  void Respond(Answer answer);

  Callback<Answer> _answer;
};

}  // namespace vorlix
